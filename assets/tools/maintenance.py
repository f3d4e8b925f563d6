#!/usr/bin/env python3
"""Writes what a stage's park has around its facilities (ids 20000 to 24999 of the scene are ours; every
other object, and what other generators hang on objects, is kept): a breakdown system and repair pad on
every ride whose maintenance cycle is above 0, the header repair button, the trash boxes and their manager,
a rest chair, the facilities' see-through volumes sized per level, a swing door, the occlusion check and the
zoom marker on the ticket office's service pad. Also lists the repair icon among the global sprites.
Run from assets/ after facilities.py: python3 tools/maintenance.py Stage1"""
import csv
import json
import sys

from facilities import Ids, comp, list_global_sprites, obj, write

FIRST_ID = 20000
LAST_ID = 24999
MAINTENANCE_TRIGGER_LAYER = 12
DOOR_LAYER = 13
FACILITY_BEHIND_LAYER = 18
PLAYER_LAYER = 8
# Trash kinds: Cup 1, Trash 2, FoodTrash 4.
TRASH_KINDS = [1, 2, 4]
# What the workers dump when no shop or table takes their load: GoodsBox 0, FoodA 3, FoodB 5. A box of its
# own, off the avatar's ways, so that the avatar does not lose the boxes and food it carries in passing.
LOAD_KINDS = [0, 3, 5]
LOAD_BOX_AT = (-14, 0, -2)
# The see-through volume's size at levels 0, 1 and 2: a little more of the park hides behind a grown model.
LEVEL_SIZES = [[4, 4, 4], [5, 5, 5], [6, 6, 6]]
REPAIR_PAD_OFFSET = (0, 0, -4)
# Ids per facility for its parts, from FIRST_ID on; the park-wide objects come after the facilities.
IDS_PER_FACILITY = 40
PARK_IDS = FIRST_ID + 3000


def ours(entry):
    return FIRST_ID <= entry["id"] <= LAST_ID


def strip(entries):
    """Our objects and components, wherever earlier runs hung them, go; everything else stays."""
    kept = []
    for entry in entries:
        if ours(entry):
            continue
        if "children" in entry:
            entry["children"] = strip(entry["children"])
        if "components" in entry:
            entry["components"] = [c for c in entry["components"] if not ours(c)]
        kept.append(entry)
    return kept


def find(entries, name):
    for entry in entries:
        if entry["name"] == name:
            return entry
        found = find(entry.get("children", []), name)
        if found:
            return found
    return None


def hang(target, components=(), children=()):
    if components:
        target.setdefault("components", []).extend(components)
    if children:
        target.setdefault("children", []).extend(children)


def component_of(entry, kind):
    return next(c for c in entry.get("components", []) if c["type"] == kind)


def repair_pad(ids):
    effect = obj(ids, "EffectPoint", position=(0, 1, 0))
    shadow = obj(ids, "Shadow", position=(0, 0.01, 0), scale=[1.4, 1, 1.4],
                 components=[comp(ids, "platform.MeshRenderer")])
    gauge = comp(ids, "platform.Image", fillAmount=0)
    canvas = obj(ids, "RepairGauge", position=(0, 0.02, 0), rotation=[90, 0, 0], components=[
        comp(ids, "platform.RectTransform", sizeDelta=[1.4, 1.4]), comp(ids, "platform.Canvas", renderMode=2)],
        children=[obj(ids, "Fill", components=[comp(ids, "platform.RectTransform", sizeDelta=[1.4, 1.4]), gauge])])
    return obj(ids, "RepairPad", position=REPAIR_PAD_OFFSET, layer=MAINTENANCE_TRIGGER_LAYER, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.6, 1, 1.6], center=[0, 0.5, 0]),
        comp(ids, "TALMERIX.Maintenance.MaintenanceShadow", shadow={"ref": shadow["id"]}),
        comp(ids, "TALMERIX.Maintenance.MaintenanceTrigger", _gaugeImage={"ref": gauge["id"]})],
        children=[effect, shadow, canvas])


def chair(ids, building):
    points = [obj(ids, f"TowelPoint{i}", position=(-2.5 + 0.6 * i, 0.5, 0)) for i in range(3)]
    seats = [obj(ids, f"SeatPoint{i}", position=(-2.5 + 0.6 * i, 0.4, 0.3)) for i in range(3)]
    looks = [obj(ids, f"SeatLookAt{i}", position=(-2.5 + 0.6 * i, 0.4, -1)) for i in range(3)]
    towel = [{"name": f"Towel{n}", "shader": "HybridToon/Lit", "colors": {"_Color": colour}}
             for n, colour in ((1, [0.95, 0.35, 0.35, 1]), (2, [0.35, 0.6, 0.95, 1]), (3, [0.95, 0.8, 0.3, 1]))]
    hang(building, components=[comp(ids, "TALMERIX.Chair", towel1=[towel[0]], towel2=[towel[1]], towel3=[towel[2]],
                                    trashPoint=[{"ref": p["id"]} for p in points],
                                    seatPoint=[{"ref": p["id"]} for p in seats],
                                    seatLookAtPoint=[{"ref": p["id"]} for p in looks])],
         children=[obj(ids, "Chair", position=(0, 0, 0), children=points + seats + looks)])


def facility_parts(stage, facilities):
    with open(f"StreamingAssets/StageData/{stage}_FacilityInfo.csv", encoding="utf-8") as table:
        rows = list(csv.DictReader(table))
    for index, row in enumerate(rows):
        key = row["FacilityKey"]
        root = find(facilities, key)
        if root is None:
            continue
        ids = Ids(FIRST_ID + IDS_PER_FACILITY * index)
        hang(root, components=[
            comp(ids, "platform.BoxCollider", isTrigger=True, size=LEVEL_SIZES[0], center=[0, 2, 0]),
            comp(ids, "TALMERIX.FacilityBehindSystem", cameraMove=True, levelColSizes=LEVEL_SIZES)])
        if any(int(row[f"Lv{level}_MaintenanceCycle"]) > 0 for level in range(3)):
            hang(root, components=[comp(ids, "TALMERIX.Maintenance.MaintenanceSystem")], children=[repair_pad(ids)])
        if key == "KidsRide01":
            chair(ids, find(root.get("children", []), "Building"))
        if key == "TicketOffice":
            hang(find(root.get("children", []), "ServeTrigger"), components=[comp(ids, "ZoomInOut")])


def repair_button(ids):
    count = comp(ids, "platform.TextMeshProUGUI", text="0", fontSize=40)
    icon = comp(ids, "platform.Image")
    button = comp(ids, "platform.Button")
    return obj(ids, "RepairButton", components=[
        comp(ids, "platform.RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], sizeDelta=[140, 140],
             anchoredPosition=[-90, -330]),
        comp(ids, "platform.Image"), button,
        comp(ids, "TALMERIX.Maintenance.MaintenanceUI", btnObj={"ref": button["id"]},
             IconImage={"ref": icon["id"]}, maintenaceUItxt={"ref": count["id"]})], children=[
        obj(ids, "Icon", components=[comp(ids, "platform.RectTransform", sizeDelta=[100, 100]), icon]),
        obj(ids, "Count", components=[
            comp(ids, "platform.RectTransform", sizeDelta=[60, 50], anchoredPosition=[45, 45]), count])])


def trash_box(ids, number, position, kinds=TRASH_KINDS):
    shadow = obj(ids, "Shadow", position=(0, 0.01, 0), components=[comp(ids, "platform.MeshRenderer")])
    return obj(ids, f"TrashBox{number}", position=position, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.4, 1.5, 1.4], center=[0, 0.75, 0]),
        comp(ids, "platform.MeshRenderer"),
        comp(ids, "TALMERIX.TrashBox", _clearPosition=[0, 0, -1.2], trashtype=kinds,
             shadow={"ref": shadow["id"]})], children=[shadow])


def park(ids):
    mask = (1 << FACILITY_BEHIND_LAYER) | (1 << PLAYER_LAYER)
    return obj(ids, "Park", components=[comp(ids, "TALMERIX.Maintenance.MaintenanceManager"),
                                        comp(ids, "TrashManager"),
                                        comp(ids, "RayCasterTransparencyController", raycastLayer=mask)],
               children=[trash_box(ids, 2, (-6, 0, 6)), trash_box(ids, 1, (6, 0, 6)),
                         obj(ids, "Door", position=(-4, 0, -4), layer=DOOR_LAYER, components=[
                             comp(ids, "platform.SphereCollider", isTrigger=True, radius=0.8),
                             comp(ids, "platform.MeshRenderer"), comp(ids, "TALMERIX.Door")]),
                         trash_box(ids, 3, LOAD_BOX_AT, LOAD_KINDS)])


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = strip(scene["objects"])
    facility_parts(stage, objects)
    ids = Ids(PARK_IDS)
    hang(find(objects, "HUD"), children=[repair_button(ids)])
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects[at:at] = [park(ids)]
    scene["objects"] = objects
    write(path, scene)


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
    list_global_sprites(("UI_System_Repair",))
