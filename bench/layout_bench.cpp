// The layout of a shop list: a column of rows (an icon, a name, a price and a buying button with its
// label), sized to its content; its full rebuild and a frame's pass over it once settled, each against the
// floor of walking the same tree and reading every rectangle once. The argument is the number of rows.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FloorRatio.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace {

using platform::GameObject;

GameObject& Child(GameObject& parent, const std::string& name, platform::Vector2 size) {
    GameObject& object = *GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    platform::RectTransform::Of(object).set_sizeDelta(size);
    return object;
}

platform::TextMeshProUGUI& Label(GameObject& parent, const std::string& name, const std::string& text) {
    auto& label = *Child(parent, name, {0, 0}).AddComponent<platform::TextMeshProUGUI>();
    label.set_text(text);
    label.set_fontSize(36);
    return label;
}

void AddRow(GameObject& list, int index) {
    GameObject& row = Child(list, "Row", {0, 120});
    auto& group = *row.AddComponent<platform::HorizontalLayoutGroup>();
    group.set_padding({12, 12, 8, 8});
    group.set_spacing(16);
    group.set_childForceExpandWidth(false);
    row.AddComponent<platform::LayoutElement>()->set_preferredHeight(120);
    Child(row, "Icon", {100, 100}).AddComponent<platform::Image>();
    Label(row, "Name", "Item number " + std::to_string(index))
        .gameObject()
        .AddComponent<platform::LayoutElement>()
        ->set_flexibleWidth(1);
    Label(row, "Price", std::to_string(100 * (index + 1)));
    GameObject& button = Child(row, "Buy", {180, 90});
    button.AddComponent<platform::Image>();
    button.AddComponent<platform::LayoutElement>()->set_preferredWidth(180);
    Label(button, "Label", "Buy");
}

// The rectangles below `object` and its own, each read once.
float ReadEveryRect(const GameObject& object) {
    float sum = 0.0f;
    if (const auto* rect = object.GetComponent<platform::RectTransform>()) {
        sum += rect->sizeDelta().x + rect->anchorMin().y;
    }
    for (const platform::Transform* child : object.transform().children()) {
        sum += ReadEveryRect(child->gameObject());
    }
    return sum;
}

// The shop list of `rows` rows on a canvas, laid out once.
class ShopList {
public:
    explicit ShopList(int rows) {
        platform::Log::SetConsoleOutput(false);
        platform::UiTypes::Register();
        GameObject& canvas = *GameObject::Create("Canvas");
        platform::RectTransform::Of(canvas);
        canvas.AddComponent<platform::Canvas>();
        list_ = &Child(canvas, "List", {900, 0});
        column_ = list_->AddComponent<platform::VerticalLayoutGroup>();
        column_->set_childForceExpandHeight(false);
        list_->AddComponent<platform::ContentSizeFitter>()->set_verticalFit(
            platform::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < rows; ++i) {
            AddRow(*list_, i);
        }
        engine_.Tick();
    }
    GameObject& list() { return *list_; }
    platform::VerticalLayoutGroup& column() { return *column_; }

private:
    platform::Engine engine_;
    GameObject* list_ = nullptr;
    platform::VerticalLayoutGroup* column_ = nullptr;
};

void BM_LayoutRebuildAgainstTreeWalk(benchmark::State& state) {
    ShopList shop(static_cast<int>(state.range(0)));
    platform::RectTransform& root = platform::RectTransform::Of(shop.list());
    bench::AgainstFloor(
        state, [&] { platform::LayoutRebuilder::ForceRebuildLayoutImmediate(root); },
        [&] { benchmark::DoNotOptimize(ReadEveryRect(shop.list())); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_LayoutRebuildAgainstTreeWalk)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

// A frame's layout pass over the same list once it has settled: what the list's root does each frame
// when nothing in it changed.
void BM_SettledLayoutFrameAgainstTreeWalk(benchmark::State& state) {
    ShopList shop(static_cast<int>(state.range(0)));
    shop.column().LateUpdate();
    bench::AgainstFloor(
        state, [&] { shop.column().LateUpdate(); },
        [&] { benchmark::DoNotOptimize(ReadEveryRect(shop.list())); });
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SettledLayoutFrameAgainstTreeWalk)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
