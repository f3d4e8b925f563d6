#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The layers from the bottom up: a file may include its own layer and the ones below it, never one above.
const std::vector<std::string> kLayers = {"platform", "framework", "game", "app"};

// Rooms of one layer (its subfolders) that include each other because their design has them call each
// other; any other cycle between the rooms of a layer is a fault.
struct AllowedLoop {
    std::string room;
    std::string other;
    const char* reason;
};
const std::vector<AllowedLoop> kAllowedLoops = {
    {"framework/app", "framework/ads",
     "the shell registers the ads and shows the app-open ad at loading; the ads read its build settings"},
    {"framework/app", "framework/analytics",
     "the app's start-up starts the session and the sender; the analytics queue waits for the app to start"},
    {"framework/app", "framework/purchases",
     "the start-up starts the purchase facade and registers its types; a purchase runs on the app's routine "
     "host, keeps its owned items in the app's files and reads its remote configuration and update popup"},
    {"framework/analytics", "framework/purchases",
     "the purchase report names the facade's purchase category; the facade reports each purchase"},
    {"framework/app", "framework/ui",
     "the update popup is a UI-kit view; the UI kit logs through the shell's class printers"},
    {"framework/app", "framework/util",
     "the shell uses the collection and text helpers; the time and scene helpers read the app and its "
     "tables"},
    {"game/data", "game/characters",
     "the stage load lets the avatar in; the characters read and save the player's records"},
    {"game/data", "game/interface",
     "the stage load drives the curtain and the HUD; the interface reads and saves the player's records"},
    {"game/data", "game/park",
     "the stage load wakes the triggers and the save correction reads the trigger files through the park's "
     "loader; the park reads and saves the player's records"},
    {"game/characters", "game/interface",
     "the avatar shows its icon, the skin bonuses and the camera-change button; the HUD, the arrow and the "
     "camera director freeze and read the avatar"},
    {"game/characters", "game/park",
     "visitors and carriers use the facilities and leave items on rides, chairs and tables; the buildings "
     "queue and route the visitors and the pads drain while the avatar stands on them"},
    {"game/interface", "game/park",
     "the facilities call the camera director, the upgrade selector and the HUD; the upgrade selector "
     "previews and confirms the facility's variants"},
};

// One include of the tree, by folder.
struct Include {
    std::string file;  // the including file, from the source folder
    std::string path;  // what it includes, from the source folder
};

std::string LayerOf(const std::string& path) {
    return path.substr(0, path.find('/'));
}

int RankOf(const std::string& layer) {
    const auto found = std::ranges::find(kLayers, layer);
    return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

// The layer's subfolder a file lies in ("platform/core" for "platform/core/loop/Time.h"); a file directly
// in the layer's folder is a room of its own, the layer's.
std::string RoomOf(const std::string& path) {
    const std::size_t layerEnd = path.find('/');
    const std::size_t roomEnd = path.find('/', layerEnd + 1);
    return roomEnd == std::string::npos ? path.substr(0, layerEnd) : path.substr(0, roomEnd);
}

// Every include of one of the layers' files by a source file of the layers, read from `root`.
std::vector<Include> IncludesOfTheTree(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> includes;
    for (const std::string& layer : kLayers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (std::regex_search(line, match, kInclude) && RankOf(LayerOf(match[1].str())) >= 0) {
                    includes.push_back({file, match[1].str()});
                }
            }
        }
    }
    return includes;
}

bool IsAllowedLoop(const std::string& a, const std::string& b) {
    return std::ranges::any_of(kAllowedLoops, [&](const AllowedLoop& loop) {
        return (loop.room == a && loop.other == b) || (loop.room == b && loop.other == a);
    });
}

// The rooms of one layer and which include which, with one include that shows each step; the steps of
// an allowed loop are left out in both directions.
class RoomGraph {
public:
    explicit RoomGraph(const std::vector<Include>& includes) {
        for (const Include& include : includes) {
            const std::string from = RoomOf(include.file);
            const std::string to = RoomOf(include.path);
            if (from != to && LayerOf(from) == LayerOf(to) && !IsAllowedLoop(from, to)) {
                steps_[from].try_emplace(to, include);
            }
        }
    }

    // Each cycle found, as the includes that make it, one line each.
    std::vector<std::string> Cycles() const {
        std::vector<std::string> cycles;
        std::set<std::string> done;
        for (const auto& [room, _] : steps_) {
            std::vector<std::string> trail;
            if (!done.contains(room) && FindWayBack(room, room, trail, {})) {
                cycles.push_back(Describe(trail));
                done.insert(trail.begin(), trail.end());
            }
            done.insert(room);
        }
        return cycles;
    }

private:
    // Depth first from `at` back to `start`, never through a room of `seen` twice; `trail` holds the way.
    bool FindWayBack(const std::string& start, const std::string& at, std::vector<std::string>& trail,
                     std::set<std::string> seen) const {
        trail.push_back(at);
        seen.insert(at);
        const auto found = steps_.find(at);
        if (found != steps_.end()) {
            for (const auto& [next, _] : found->second) {
                if (next == start) {
                    trail.push_back(start);
                    return true;
                }
                if (!seen.contains(next) && FindWayBack(start, next, trail, seen)) {
                    return true;
                }
            }
        }
        trail.pop_back();
        return false;
    }

    std::string Describe(const std::vector<std::string>& trail) const {
        std::string text;
        for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
            const Include& include = steps_.at(trail[i]).at(trail[i + 1]);
            text += "\n    " + trail[i] + " -> " + trail[i + 1] + " (" + include.file + " includes " +
                    include.path + ")";
        }
        return text;
    }

    std::map<std::string, std::map<std::string, Include>> steps_;
};

class LayeringTest : public ::testing::Test {
protected:
    static const std::vector<Include>& Includes() {
        static const std::vector<Include> includes = IncludesOfTheTree(JUBILORA_SOURCE_DIR);
        return includes;
    }
};

TEST_F(LayeringTest, TheTreeIsRead) {
    // A wrong source folder would make every other test here pass on nothing.
    std::set<std::string> layers;
    for (const Include& include : Includes()) {
        layers.insert(LayerOf(include.file));
    }
    EXPECT_EQ(layers, (std::set<std::string>{"platform", "framework", "game", "app"}));
    EXPECT_GT(Includes().size(), 1000u);
}

// platform -> framework -> game -> app: nothing includes a layer above its own, so the framework never
// includes the game (it offers hooks the game installs instead).
TEST_F(LayeringTest, NoLayerIncludesALayerAboveIt) {
    for (const Include& include : Includes()) {
        EXPECT_LE(RankOf(LayerOf(include.path)), RankOf(LayerOf(include.file)))
            << include.file << " includes " << include.path << ", a layer above its own";
    }
}

TEST_F(LayeringTest, TheRoomsOfALayerIncludeEachOtherOnlyWhereTheirDesignNeedsIt) {
    for (const std::string& cycle : RoomGraph(Includes()).Cycles()) {
        ADD_FAILURE() << "rooms that include each other in a loop:" << cycle;
    }
}

// The list of allowed loops stays true: each loop it names is still there, in both directions.
TEST_F(LayeringTest, EveryAllowedLoopIsStillALoop) {
    std::set<std::pair<std::string, std::string>> steps;
    for (const Include& include : Includes()) {
        steps.insert({RoomOf(include.file), RoomOf(include.path)});
    }
    for (const AllowedLoop& loop : kAllowedLoops) {
        EXPECT_TRUE(steps.contains({loop.room, loop.other}) && steps.contains({loop.other, loop.room}))
            << loop.room << " and " << loop.other << " no longer include each other; drop them from the list";
    }
}

}  // namespace
