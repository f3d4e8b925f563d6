#pragma once

#include <map>
#include <set>
#include <string>

namespace platform {

class Camera;
class ParticleSystem;
class Renderer;
struct Color;
struct Matrix4x4;

// Draws the world from a camera with OpenGL 3: every active, enabled renderer as the primitive its mesh
// filter names, in its material's colour with one light from above, and every effect with particles out
// as a ring of small billboards. Needs a current GL context.
class WorldRenderer {
private:
    struct Mesh {
        unsigned vertexArray = 0;
        unsigned buffer = 0;
        int vertexCount = 0;
    };

    unsigned program_ = 0;
    int modelLocation_ = -1;
    int viewProjectionLocation_ = -1;
    int colorLocation_ = -1;
    int litLocation_ = -1;
    std::map<std::string, Mesh> meshes_;
    std::set<std::string> reportedMeshes_;
    int drawn_ = 0;

public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Clears to the main camera's background colour and draws the scene over `width` x `height` pixels;
    // without a main camera the picture is black.
    void Draw(int width, int height);
    // How many renderers and effects the last Draw drew.
    int drawnLastFrame() const { return drawn_; }

private:
    void DrawRenderer(const Renderer& renderer);
    void DrawParticles(const ParticleSystem& effect, const Camera& camera);
    // One mesh in one colour, shaded by the light or (`lit` false) flat.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Color& color, bool lit);
    const Mesh& MeshFor(const Renderer& renderer);
    static Color ColorOf(const Renderer& renderer);
    void Upload(int location, const Matrix4x4& matrix) const;
};

}  // namespace platform
