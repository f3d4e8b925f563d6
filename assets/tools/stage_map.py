#!/usr/bin/env python3
"""Writes the stage map: the pooled template "UI_Map" with its seven stage buttons, the open and locked region
pictures, the firework, the water-wave intro and the animated floor; the animator controllers of the map
button, the intro and the floor; and into each stage scene given the HUD's map button (ids 42000-42999 of
each file are theirs; the hub's map-button field points at it). Run from assets/ after the other generators:
python3 tools/stage_map.py Scenes/Stage1.json Scenes/Stage2.json"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_hub import add_sprites, label, node, patch_hud, rect, template, write  # noqa: E402

FIRST_ID, LAST_ID = 42000, 42999
HUB_ID = 54
STAGES = 7
MAP_SPRITES = "UI/Map/"
# One stage row: its height on the map and the gap to the next.
ROW_HEIGHT = 170
MARGIN = 30
# The region pictures' swatches, from the first park's meadow to the last park's night sky.
REGION_COLORS = [[0.55, 0.8, 0.45, 1], [0.95, 0.8, 0.4, 1], [0.45, 0.7, 0.95, 1], [0.9, 0.55, 0.7, 1],
                 [0.6, 0.5, 0.9, 1], [0.95, 0.6, 0.35, 1], [0.25, 0.3, 0.55, 1]]
LOCKED_COLOR = [0.45, 0.45, 0.5, 1]
OPEN = ["Map_Stage%d_Open" % n for n in range(1, STAGES + 1)]
LOCKED = ["Map_Stage%d_Lock" % n for n in range(1, STAGES + 1)]
PARTS = ["Map_Bg", "Map_Floor", "Map_Intro", "Map_Bubble", "Map_Lock", "Map_Current", "Map_Btn", "Map_Bang",
         "Close_Btn"]


def image(component_id, sprite, **fields):
    return {"id": component_id, "type": "platform.Image", "fields": {"sprite": MAP_SPRITES + sprite, **fields}}


def button(component_id, target, method):
    return {"id": component_id, "type": "platform.Button",
            "fields": {"onClick": {"listeners": [{"target": {"ref": target}, "method": method}]}}}


def animator(component_id, controller):
    return {"id": component_id, "type": "platform.Animator", "fields": {"controller": "UI/" + controller}}


def stage_button(stage):
    """The row of one stage (counted from 0): ids 100 + 20 x stage and the 19 after it."""
    base = 100 + 20 * stage
    fields = {"targetStage": stage, "stageMoveButton": {"ref": base + 4}, "regionImage": {"ref": base + 3},
              "regionBubbleIcon": {"ref": base + 7}, "recttransform": {"ref": base + 1},
              "lockObj": {"ref": base + 8}, "starlocklevel": {"ref": base + 13}, "currentStageImg": {"ref": base + 15}}
    return node(base, "Stage%d" % (stage + 1),
                rect(base + 1, sizeDelta=[900, ROW_HEIGHT], anchoredPosition=[0, -(ROW_HEIGHT + MARGIN) * stage]),
                {"id": base + 2, "type": "TALMERIX.Component.UI.StageSelectButton", "fields": fields},
                image(base + 3, OPEN[stage]), button(base + 4, base + 2, "PushStageBTN"),
                children=[node(base + 5, "Bubble", rect(base + 6, sizeDelta=[120, 120], anchoredPosition=[-360, 0]),
                               image(base + 7, "Map_Bubble", raycastTarget=False)),
                          node(base + 8, "Lock", rect(base + 9, sizeDelta=[900, ROW_HEIGHT]),
                               image(base + 10, "Map_Lock", raycastTarget=False),
                               children=[node(base + 11, "Number", rect(base + 12, sizeDelta=[200, 80]),
                                              label(base + 13, str(stage + 1), 56))]),
                          node(base + 15, "Current", rect(base + 16, sizeDelta=[80, 80], anchoredPosition=[360, 0]),
                               image(base + 17, "Map_Current", raycastTarget=False), active=False)])


def ui_map():
    fields = {"contentsParent": {"ref": 31}, "scrollGroup": {"ref": 10}, "mapAnim": {"ref": 43},
              "contentsHeight": ROW_HEIGHT, "margin": MARGIN, "firecracker": {"ref": 50},
              "stageSprites": [MAP_SPRITES + s for s in OPEN], "stageLockSprites": [MAP_SPRITES + s for s in LOCKED]}
    return template(node(1, "UI_Map", rect(2, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                         {"id": 3, "type": "platform.Canvas", "fields": {"sortingOrder": 30}},
                         {"id": 6, "type": "platform.GraphicRaycaster"},
                         {"id": 4, "type": "UIMap", "fields": fields}, image(5, "Map_Bg"),
                         children=[
        node(10, "ScrollGroup", rect(11, sizeDelta=[1000, 1500]), children=[
            node(20, "Floor", rect(21, sizeDelta=[1000, 1500]), image(22, "Map_Floor", raycastTarget=False),
                 animator(23, "MapFloor"), {"id": 24, "type": "TALMERIX.UIMapFloor"}),
            node(30, "Content", rect(31, sizeDelta=[900, (ROW_HEIGHT + MARGIN) * STAGES], anchorMin=[0.5, 1],
                                     anchorMax=[0.5, 1], pivot=[0.5, 1]),
                 children=[stage_button(stage) for stage in range(STAGES)])]),
        node(40, "Intro", rect(41, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
             dict(image(42, "Map_Intro", raycastTarget=False), enabled=False), animator(44, "MapIntro"),
             {"id": 43, "type": "MapIntro", "fields": {"animator": {"ref": 44}, "introImage": {"ref": 42},
                                                       "parentTrf": {"ref": 10}}}),
        node(50, "Firework", rect(51, sizeDelta=[300, 300]), {"id": 52, "type": "platform.ParticleSystem"},
             active=False),
        node(60, "Close", rect(61, sizeDelta=[100, 100], anchoredPosition=[440, 840]), image(62, "Close_Btn"),
             button(63, 4, "PushCancelBTN"))]))


def controllers():
    """The map button's attention and idle loops, the intro's wave and the floor's settling."""
    return {
        "MapButton": {"layers": [{"name": "Base Layer", "defaultState": "MapIdle", "states": [
            {"name": "MapIdle", "clip": "Idle"}, {"name": "MapMove", "clip": "Move"}]}],
            "clips": [{"name": "Idle", "length": 1, "loop": True}, {"name": "Move", "length": 0.6, "loop": True}]},
        "MapIntro": {"layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle"}, {"name": "WaterWave_birth", "clip": "Wave"}]}],
            "clips": [{"name": "Wave", "length": 0.8, "events": [{"time": 0.3, "function": "ShowContents"},
                                                                 {"time": 0.8, "function": "Hide"}]}]},
        "MapFloor": {"layers": [{"name": "Base Layer", "defaultState": "Settle", "states": [
            {"name": "Settle", "clip": "Settle"}]}],
            "clips": [{"name": "Settle", "length": 0.5, "events": [{"time": 0.2, "function": "FloorSound"}]}]},
    }


def map_button():
    return node(42000, "MapBTN", rect(42001, sizeDelta=[140, 140], anchoredPosition=[440, -120]),
                image(42002, "Map_Btn"), button(42003, 42004, "MoveMap"),
                {"id": 42004, "type": "TALMERIX.Component.UI.UI_MapBTN",
                 "fields": {"mapbtn": {"ref": 42003}, "bangMark": {"ref": 42007}}},
                animator(42005, "MapButton"),
                children=[node(42006, "Bang", rect(42008, sizeDelta=[48, 48], anchoredPosition=[50, 50]),
                               image(42007, "Map_Bang", raycastTarget=False))])


def sprite_manifest():
    """The map's pictures with their swatches: each park's region open in its colour, locked in grey."""
    entries = [{"name": name, "size": [900, ROW_HEIGHT], "color": color} for name, color in zip(OPEN, REGION_COLORS)]
    entries += [{"name": name, "size": [900, ROW_HEIGHT], "color": LOCKED_COLOR} for name in LOCKED]
    entries += [{"name": name, "size": [128, 128]} for name in PARTS]
    return {"sprites": entries}


if __name__ == "__main__":
    for scene_path in sys.argv[1:]:
        patch_hud(scene_path, FIRST_ID, LAST_ID, [map_button()], {"_mapBtn": {"ref": 42004}})
    write("Resources/Pools/UI/UI_Map.json", ui_map())
    os.makedirs("Resources/" + MAP_SPRITES, exist_ok=True)
    write("Resources/%ssprites.json" % MAP_SPRITES, sprite_manifest())
    for name, controller in controllers().items():
        write("Animation/UI/%s.json" % name, controller)
