#!/usr/bin/env python3
"""Writes the tutorial director's parts into a stage scene (ids 40000 to 40999 of the file are ours; every
other object, and what other generators hang on objects, is kept): the HUD's guide label at the top of the
screen, which the HUD hub knows as its tutorial text. Also writes the pooled world arrow "TargetArrow" that
bobs over the next goal and the upgrade lesson's window "TutorialWindow", whose button opens the
candy-upgrade popup of the entry it sits on, and lists the sprites they take by name.
Run from assets/ after the other generators: python3 tools/tutorial.py Stage1"""
import json
import sys

from facilities import Ids, comp, obj, write
from hud_hub import HUD_SPRITES, add_sprites, label
from maintenance import find
from pads import without_own_ids
from upgrades import clicked, picture, rect

FIRST_ID = 40000
LAST_ID = 40999
HUD_PICTURES = ["UI_Tutorial_Window", "UI_Tutorial_Hand"]
# The guide label sits under the counter bars, across most of the screen's width.
GUIDE_SIZE = (900, 120)
GUIDE_POSITION = (0, 560)
GUIDE_FONT_SIZE = 44
# A warm yellow that reads against the sky and the grass.
ARROW_COLOR = [1.0, 0.8, 0.1, 1.0]
# The window over the upgrade entry draws above the rest of the HUD.
WINDOW_SORTING_ORDER = 15


def guide_label(ids):
    shown = label(ids(), "", GUIDE_FONT_SIZE, raycastTarget=False)
    return obj(ids, "TutorialText", components=[rect(ids, GUIDE_SIZE, GUIDE_POSITION), shown],
               active=False), shown


def target_arrow():
    """The world arrow: a pointed body over the goal, tip down."""
    return {"object": {"name": "TargetArrow", "tag": "ObjectPool", "children": [
        {"id": 10, "name": "Body", "position": [0, 0, 0], "rotation": [180, 0, 0], "scale": [0.5, 0.8, 0.5],
         "components": [
             {"id": 11, "type": "platform.MeshFilter", "fields": {"mesh": "Capsule"}},
             {"id": 12, "type": "platform.MeshRenderer",
              "fields": {"materials": [{"colors": {"_Color": ARROW_COLOR}}]}}]}]}}


def tutorial_window():
    """The window: a frame over the upgrade entry with a pointing hand; the whole frame is its button."""
    ids = Ids(0)
    window_id = ids()
    hand = obj(ids, "Hand", components=[rect(ids, (90, 90), (60, -60)),
                                        picture(ids, "UI_Tutorial_Hand", raycastTarget=False)])
    window_component = comp(ids, "TutorialWindow")
    return {"object": {"id": window_id, "name": "TutorialWindow", "tag": "ObjectPool", "components": [
        rect(ids, (180, 180)),
        # Drawn over the HUD it hangs in, and tapped there before the HUD's own buttons.
        comp(ids, "platform.Canvas", sortingOrder=WINDOW_SORTING_ORDER, overrideSorting=True),
        picture(ids, "UI_Tutorial_Window"),
        comp(ids, "platform.Button", onClick=clicked(window_component["id"], "OnClick")),
        window_component, comp(ids, "platform.GraphicRaycaster")], "children": [hand]}}


def patch(scene_path):
    with open(scene_path, encoding="utf-8") as source:
        scene = json.load(source)
    scene["objects"] = without_own_ids(scene["objects"], FIRST_ID, LAST_ID)
    hud = find(scene["objects"], "HUD")
    entry, shown = guide_label(Ids(FIRST_ID - 1))
    hud.setdefault("children", []).append(entry)
    hub = next(c for c in hud["components"] if c["type"] == "TALMERIX.Component.UI.UIIndicator")
    hub.setdefault("fields", {})["_tutoraltext"] = {"ref": shown["id"]}
    write(scene_path, scene)


if __name__ == "__main__":
    for stage in sys.argv[1:]:
        patch("Scenes/%s.json" % stage)
    write("Resources/Pools/Obj/TargetArrow.json", target_arrow())
    write("Resources/Pools/UI/TutorialWindow.json", tutorial_window())
    add_sprites("Resources/UI/HUD/sprites.json", HUD_PICTURES, compact=True)
