#pragma once

#include <vector>

#include "platform/ui/widgets/UIVertex.h"

namespace platform {

// The mesh a graphic builds: vertices and the triangle-index list (three indices a triangle, in the order
// that faces the camera).
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Four corners in order (bottom-left, top-left, top-right, bottom-right) as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    // The vertex at `index`.
    void PopulateUIVertex(UIVertex& vertex, int index) const {
        vertex = vertices_.at(static_cast<std::size_t>(index));
    }
    void SetUIVertex(const UIVertex& vertex, int index) {
        vertices_.at(static_cast<std::size_t>(index)) = vertex;
    }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    // The triangle-index list; mesh modifiers may reorder it.
    std::vector<int>& indices() { return indices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
