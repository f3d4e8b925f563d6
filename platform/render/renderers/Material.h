#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/maths/Color.h"

namespace platform {

class FieldVisitor;
class Texture;

// What a renderer draws with: a shader, a render queue and the shader's colour and number properties by
// name. Headless runs keep the values as state; a fade changes the alpha of a colour and nothing draws it.
class Material {
private:
    std::string name_;
    std::string shader_ = "Standard";
    int renderQueue_ = kGeometryQueue;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::shared_ptr<const Texture> mainTexture_;

public:
    // The queue of opaque geometry; transparent materials draw at 3000.
    static constexpr int kGeometryQueue = 2000;

    // An unnamed "Standard" material.
    Material() = default;
    // A material of a shader.
    Material(std::string name, std::string shader);

    // A copy that belongs to one renderer, named "<name> (Instance)" as the engine names instances.
    static std::shared_ptr<Material> InstanceOf(const Material& shared);

    // The name the asset gave the material.
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    // The shader's name ("Standard", "Custom/Fade").
    const std::string& shader() const { return shader_; }
    void set_shader(std::string shader) { shader_ = std::move(shader); }
    // The draw order bucket: 2000 opaque, 2450 alpha-tested, 3000 transparent.
    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int queue) { renderQueue_ = queue; }

    // Whether the material has a colour or number property of that name.
    bool HasProperty(std::string_view property) const;
    // The colour property, or clear (logged) when there is none.
    Color GetColor(const std::string& property) const;
    // Sets a colour property, adding it when the material has none of that name.
    void SetColor(const std::string& property, const Color& value) { colors_[property] = value; }
    // The number property, or 0 (logged) when there is none.
    float GetFloat(const std::string& property) const;
    // Sets a number property, adding it when the material has none of that name.
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // The main colour ("_Color").
    Color color() const { return GetColor(kMainColor); }
    void set_color(const Color& value) { SetColor(kMainColor, value); }

    // The main texture ("_MainTex"), set by code; none until set.
    const std::shared_ptr<const Texture>& mainTexture() const { return mainTexture_; }
    void set_mainTexture(std::shared_ptr<const Texture> texture) { mainTexture_ = std::move(texture); }

    // Lists the fields as a renderer's file gives them.
    void Serialize(FieldVisitor& visitor);

private:
    static constexpr const char* kMainColor = "_Color";
};

}  // namespace platform
