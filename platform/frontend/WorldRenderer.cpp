/*
 * Draws the scene's renderers and particle effects with one shader program and a set of primitive
 * meshes uploaded at construction. Draw clears the bound framebuffer, sets the GL state and the
 * camera matrix, then sends renderers in queue order and effects last; both end in DrawMesh, which
 * sets the per-object uniforms and issues the draw call. The constructor, Draw and the destructor
 * need the GL context current, so the renderer must be destroyed before the Window that holds that
 * context.
 */
#include "platform/frontend/WorldRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/frontend/PrimitiveMesh.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/renderers/MeshFilter.h"
#include "platform/render/renderers/ParticleSystem.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/render/renderers/SpriteRenderer.h"

namespace platform {

namespace {

// The mat3 drops the model's translation, so normals are not moved, and the fragment shader
// restores their length. The two layout locations must match the attribute indices set in the
// constructor.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
void main() {
    worldNormal = mat3(model) * normal;
    gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// Lit from above and a little in front, the same on both faces, so that winding never hides a face;
// billboards (lit = 0) show their colour flat.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 color;
uniform float lit;
out vec4 fragment;
void main() {
    vec3 light = normalize(vec3(0.3, 1.0, -0.4));
    float diffuse = abs(dot(normalize(worldNormal), light));
    fragment = vec4(color.rgb * mix(1.0, 0.45 + 0.55 * diffuse, lit), color.a);
})";

// An effect shows this many billboards of this size around its object while particles are out.
constexpr int kBillboards = 6;
// The Quad mesh is one unit across, so this scale is the billboard's edge length; the spread below
// is the ring's radius.
constexpr float kBillboardSize = 0.25f;
constexpr float kBillboardSpread = 0.5f;

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Holds at most 1023 characters and the closing null; a longer driver log is cut off.
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("the world shader does not compile: ") + message.data());
    }
    return shader;
}

}  // namespace

WorldRenderer::WorldRenderer() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // A shader marked for deletion lives on while it is attached, so its release is left to
    // glDeleteProgram.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    modelLocation_ = glGetUniformLocation(program_, "model");
    viewProjectionLocation_ = glGetUniformLocation(program_, "viewProjection");
    colorLocation_ = glGetUniformLocation(program_, "color");
    litLocation_ = glGetUniformLocation(program_, "lit");
    for (const std::string& name : PrimitiveMesh::Names()) {
        // Copied out, as the optional from Build is gone at the end of this statement.
        // Dereferencing it relies on Names listing only names that Build knows.
        const std::vector<PrimitiveMesh::Vertex> vertices = PrimitiveMesh::Build(name)->vertices;
        Mesh& mesh = meshes_[name];
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.buffer);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(PrimitiveMesh::Vertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Records the buffer bound at this moment in the vertex array, so DrawMesh needs to bind
        // only the array.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveMesh::Vertex),
                              reinterpret_cast<const void*>(offsetof(PrimitiveMesh::Vertex, normal)));
        mesh.vertexCount = static_cast<int>(vertices.size());
    }
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    for (auto& [name, mesh] : meshes_) {
        glDeleteBuffers(1, &mesh.buffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
    glDeleteProgram(program_);
}

void WorldRenderer::Draw(int width, int height) {
    glViewport(0, 0, width, height);
    // Reset before the early return, so that a frame without a camera counts as zero.
    drawn_ = 0;
    const Camera* camera = Camera::main();
    // The picture is opaque whatever alpha the camera's colour has; without a camera it stays black.
    const Color clear = camera != nullptr ? camera->backgroundColor() : Color(0.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera == nullptr) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    // Uniforms go to the program in use, so this must follow glUseProgram. Read right to left, the
    // product takes a point from world to camera space and then projects it.
    Upload(viewProjectionLocation_, camera->projectionMatrix() * camera->worldToCameraMatrix());
    std::vector<Renderer*> renderers = Object::FindObjectsOfType<Renderer>();
    // Opaque queues first, so that see-through materials blend over what lies behind them.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        const auto queue = [](const Renderer* r) {
            const auto material = r->sharedMaterial();
            // A renderer without a material sorts with the geometry queue; the stable sort keeps
            // the found order within one queue.
            return material ? material->renderQueue() : Material::kGeometryQueue;
        };
        return queue(a) < queue(b);
    });
    for (const Renderer* renderer : renderers) {
        if (renderer->enabled()) {
            DrawRenderer(*renderer);
        }
    }
    // Effects come after the renderers because their billboards are slightly see-through and blend
    // over what is already drawn.
    for (const ParticleSystem* effect : Object::FindObjectsOfType<ParticleSystem>()) {
        if (effect->hasParticles()) {
            DrawParticles(*effect, *camera);
        }
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::DrawRenderer(const Renderer& renderer) {
    DrawMesh(MeshFor(renderer), renderer.transform().localToWorldMatrix(), ColorOf(renderer), true);
    ++drawn_;
}

void WorldRenderer::DrawParticles(const ParticleSystem& effect, const Camera& camera) {
    const Vector3 centre = effect.transform().position();
    // Sharing the camera's rotation keeps each billboard parallel to the picture plane.
    const Quaternion facing = camera.transform().rotation();
    // The ring turns with the effect's cycle, so that a playing effect is seen to move.
    const float turn = effect.time() * 2.0f;
    for (int i = 0; i < kBillboards; ++i) {
        // Six billboards sit 60 degrees apart. At effect time 0 the first lies 0.5 units along the
        // camera's own x axis, and the ring turns by 2 radians per unit of effect time.
        const float angle = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kBillboards;
        const Vector3 offset = facing * Vector3(std::cos(angle), std::sin(angle), 0.0f) * kBillboardSpread;
        DrawMesh(meshes_.at("Quad"), Matrix4x4::TRS(centre + offset, facing, Vector3::one() * kBillboardSize),
                 Color(1.0f, 0.95f, 0.6f, 0.9f), false);
    }
    // An effect counts once, not once per billboard.
    ++drawn_;
}

void WorldRenderer::DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Color& color, bool lit) {
    Upload(modelLocation_, model);
    // With lit at 1 the shader's brightness runs from 0.45 to 1: a face pointing straight up has a
    // diffuse term of about 0.89 and shows 0.45 + 0.55 * 0.89, about 0.94 of its colour.
    glUniform1f(litLocation_, lit ? 1.0f : 0.0f);
    glUniform4f(colorLocation_, color.r, color.g, color.b, color.a);
    glBindVertexArray(mesh.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertexCount);
}

const WorldRenderer::Mesh& WorldRenderer::MeshFor(const Renderer& renderer) {
    // A sprite takes the Quad whatever mesh filter its object has, so this test comes first.
    if (dynamic_cast<const SpriteRenderer*>(&renderer) != nullptr) {
        return meshes_.at("Quad");
    }
    const MeshFilter* filter = renderer.gameObject().GetComponent<MeshFilter>();
    if (filter == nullptr) {
        return meshes_.at("Cube");
    }
    const auto found = meshes_.find(filter->mesh());
    if (found != meshes_.end()) {
        return found->second;
    }
    // insert reports true only for a new name, so each unknown mesh is logged once rather than
    // every frame.
    if (reportedMeshes_.insert(filter->mesh()).second) {
        Log::Warning("The mesh \"" + filter->mesh() + "\" is not built in; drawing its bounds as a box");
    }
    return meshes_.at("Cube");
}

Color WorldRenderer::ColorOf(const Renderer& renderer) {
    Color color = Color::white();
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    if (material && material->HasProperty("_Color")) {
        color = material->color();
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        const Color tint = sprite->color();
        // Material and tint multiply per channel: alpha 0.8 with a tint alpha of 0.5 gives 0.4.
        // With no material, or one without "_Color", the tint shows unchanged because the start
        // colour is white.
        color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
    }
    return color;
}

void WorldRenderer::Upload(int location, const Matrix4x4& matrix) const {
    std::array<float, 16> columns{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            // OpenGL expects the columns one after another when the transpose flag is GL_FALSE:
            // matrix(0, 3), the x translation, lands at index 12.
            columns[static_cast<std::size_t>(column * 4 + row)] = matrix(row, column);
        }
    }
    glUniformMatrix4fv(location, 1, GL_FALSE, columns.data());
}

}  // namespace platform
