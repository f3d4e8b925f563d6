/*
 * Replays a recorded list of GUI controls as Dear ImGui widgets in one transparent window that
 * covers the whole viewport. Draw reads the list from GuiRecorder, places each widget at its
 * recorded position and reports clicks and edits back to GuiRecorder, by the control's text or its
 * text field number. It keeps no state of its own and must run inside an open ImGui frame, between
 * Window::BeginFrame and Window::EndFrame.
 */
#include "platform/frontend/GuiOverlay.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "platform/ui/gui/GuiRecorder.h"

namespace platform {

void GuiOverlay::Draw() {
    const std::vector<GuiControl>& controls = GuiRecorder::controls();
    if (controls.empty()) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->Pos);
    ImGui::SetNextWindowSize(viewport->Size);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
    ImGui::Begin("##OnGUI", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    int field = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const GuiControl& control = controls[i];
        // ImGui shows only the part before "##" but hashes the whole string, so two buttons with
        // the same text keep separate identities.
        const std::string id = control.text + "##" + std::to_string(i);
        const ImVec2 size(control.rect.width, control.rect.height);
        ImGui::SetCursorPos(ImVec2(control.rect.x, control.rect.y));
        ImGui::BeginDisabled(!control.enabled);
        switch (control.kind) {
            case GuiControl::Kind::Label:
                ImGui::TextUnformatted(control.text.c_str());
                break;
            case GuiControl::Kind::Box:
            case GuiControl::Kind::Window:
                ImGui::GetWindowDrawList()->AddRectFilled(
                    ImGui::GetCursorScreenPos(),
                    ImVec2(ImGui::GetCursorScreenPos().x + size.x, ImGui::GetCursorScreenPos().y + size.y),
                    IM_COL32(20, 20, 20, 160));
                ImGui::TextUnformatted(control.text.c_str());
                break;
            case GuiControl::Kind::Button:
                if (ImGui::Button(id.c_str(), size)) {
                    GuiRecorder::Press(control.text);
                }
                break;
            case GuiControl::Kind::Toggle: {
                // The checkbox flips only this copy; the press goes to the recorder and the
                // recorded value is not written here.
                bool value = control.value;
                if (ImGui::Checkbox(id.c_str(), &value)) {
                    GuiRecorder::Press(control.text);
                }
                break;
            }
            case GuiControl::Kind::TextField: {
                std::string text = control.text;
                ImGui::SetNextItemWidth(size.x);
                if (ImGui::InputText(("##field" + std::to_string(i)).c_str(), &text)) {
                    GuiRecorder::Type(field, text);
                }
                // Counts text fields only, not controls: for Label, TextField, Button, TextField
                // the fields are 0 and 1 while i is 1 and 3.
                ++field;
                break;
            }
        }
        ImGui::EndDisabled();
    }
    ImGui::End();
    ImGui::PopStyleColor();
}

}  // namespace platform
