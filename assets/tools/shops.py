#!/usr/bin/env python3
"""Writes the shops of a stage and the staff room (ids 33000 to 34999 of the scene are ours; every other
object, and what other generators hang on objects, is kept): the snack counter with its creation points and
pick-up pad, two tables per level and variant of each snack shop, the goods shops' storage, display and
counter, and the staff room with its goods storage hub, a drop-off for unwanted boxes and the worker
office. Also writes the souvenir template Resources/Pools/Obj/Goods.json. Run from assets/ after facilities.py: python3 tools/shops.py Stage1"""
import json
import os
import sys

from facilities import Ids, comp, obj, write
from maintenance import find, hang

FIRST_ID = 33000
LAST_ID = 34999
IDS_PER_SHOP = 400
STAFF_ROOM_IDS = FIRST_ID + 1800
# Trash kinds: GoodsBox 0, FoodA 3, FoodB 5.
GOODS_BOX = 0
FOOD_OF = {"SnackShop": 3, "SnackShop02": 5}
GOODS_SHOPS = ("GoodsShop_01", "GoodsShop_02", "GoodsShop_03")
DISPLAY_POINTS = 6
HUB_SLOTS = 4
STAGES = 7
# Where a shop's carriers stand, in the facility's own space: in front of the counter, left of the line.
PAD_POSITION = (-3.5, 0, -2)
STAFF_ROOM_POSITION = (-8, 0, -2)


def ours(entry):
    return FIRST_ID <= entry["id"] <= LAST_ID


def strip(entries):
    """Drops our objects and components, wherever earlier runs hung them, in place; everything else stays."""
    entries[:] = [entry for entry in entries if not ours(entry)]
    for entry in entries:
        if "components" in entry:
            entry["components"] = [c for c in entry["components"] if not ours(c)]
        strip(entry.get("children", []))
    return entries


def table(ids, number, x):
    points = []
    for seat in range(2):
        side = -0.6 if seat == 0 else 0.6
        points.append(obj(ids, f"tablePoint{seat}", position=(side * 0.5, 0.8, 0)))
        points.append(obj(ids, f"chairPoint{seat}", position=(side * 1.5, 0, 0), rotation=[0, -90 if seat else 90, 0]))
    return obj(ids, f"Table{number}", position=(x, 0, 3.5), components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[3, 1.5, 2], center=[0, 0.75, 0]),
        comp(ids, "platform.Animator", controller="Shops/Table"),
        comp(ids, "TALMERIX.SnackShopTable")], children=points)


def table_animator():
    """The table's look: clean, or dirty while a leftover tray waits on it."""
    os.makedirs("Animation/Shops", exist_ok=True)
    write("Animation/Shops/Table.json", {
        "parameters": [{"name": "Dirt", "type": "Bool", "default": False}],
        "layers": [{"name": "Base Layer", "defaultState": "Clean",
                    "states": [{"name": "Clean", "clip": "Clean"}, {"name": "Dirty", "clip": "Dirty"}],
                    "transitions": [
                        {"from": "Clean", "to": "Dirty", "conditions": [{"parameter": "Dirt", "mode": "If"}]},
                        {"from": "Dirty", "to": "Clean", "conditions": [{"parameter": "Dirt", "mode": "IfNot"}]}]}],
        "clips": [{"name": "Clean", "length": 1, "loop": True}, {"name": "Dirty", "length": 1, "loop": True}]})


def snack_shop(ids, key, root):
    building = find(root.get("children", []), "Building")
    points = [obj(ids, f"CreatePoint{i}", position=(0.4 * i - 0.2, 0, 0)) for i in range(2)]
    counter = obj(ids, "Counter", position=(PAD_POSITION[0], 1, 0), children=points)
    shop = comp(ids, "TALMERIX.SnackShop", foodType=FOOD_OF[key],
                foodsCreatePos=[{"ref": p["id"]} for p in points])
    stand = obj(ids, "PickupTablePoint", position=(0, 0, 0.3))
    pad = comp(ids, "FoodShop", snackShop={"ref": shop["id"]}, PickupTablePoint={"ref": stand["id"]})
    shop["fields"]["foodShop"] = {"ref": pad["id"]}
    # The model tree's children are its levels, which the level switch hides: what stands on the counter
    # hangs on the facility itself.
    hang(building, components=[shop])
    hang(root, children=[counter])
    hang(root, children=[obj(ids, "FoodPickup", position=PAD_POSITION, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.5, 1, 1.5], center=[0, 0.5, 0]), pad],
        children=[stand])])
    for level in building.get("children", []):
        if not level["name"].startswith("Level"):
            continue
        for variant in level.get("children", []):
            hang(variant, children=[table(ids, 0, -2.5), table(ids, 1, 2.5)])


def count_ui(ids):
    text = comp(ids, "platform.TextMeshProUGUI", text="0/0", fontSize=0.4)
    fill = comp(ids, "platform.Image", fillAmount=0)
    counter = comp(ids, "TALMERIX.Component.UI.UITubeShopCount", countTxt={"ref": text["id"]},
                   countImg={"ref": fill["id"]})
    entry = obj(ids, "StockCount", position=(PAD_POSITION[0], 3, 0), components=[
        comp(ids, "platform.RectTransform", sizeDelta=[1.5, 0.5]), comp(ids, "platform.Canvas", renderMode=2),
        counter], children=[
        obj(ids, "Fill", components=[comp(ids, "platform.RectTransform", sizeDelta=[1.5, 0.2]), fill]),
        obj(ids, "Count", components=[comp(ids, "platform.RectTransform", sizeDelta=[1.5, 0.3]), text])])
    return entry, counter


def goods_shop(ids, root):
    building = find(root.get("children", []), "Building")
    storage = obj(ids, "BoxStorage", position=(PAD_POSITION[0], 0, 0))
    # Inside the shop's volume even when a worker stops its stopping distance short of the point.
    worker = obj(ids, "WorkerStackPoint", position=(PAD_POSITION[0], 0, PAD_POSITION[2] - 0.4))
    shadow = obj(ids, "Shadow", position=(PAD_POSITION[0], 0.01, PAD_POSITION[2]),
                 components=[comp(ids, "platform.MeshRenderer")])
    display = [obj(ids, f"DisplayPoint{i}", position=(0.5 * (i % 3) - 0.5, 1, 0.5 * (i // 3))) for i in
               range(DISPLAY_POINTS)]
    counter, counter_component = count_ui(ids)
    hang(building, components=[
        comp(ids, "platform.BoxCollider", enabled=False, isTrigger=True, size=[1.6, 1, 1.6],
             center=[PAD_POSITION[0], 0.5, PAD_POSITION[2]]),
        comp(ids, "GoodsShop", _stockType=GOODS_BOX, countUI={"ref": counter_component["id"]},
             stroageStackTf={"ref": storage["id"]}, workerStackTf={"ref": worker["id"]},
             attachPoint=[{"ref": p["id"]} for p in display], shadow={"ref": shadow["id"]})])
    hang(root, children=[storage, worker, shadow, obj(ids, "Display", children=display), counter])


def staff_room(ids):
    slots = [obj(ids, f"Slot{i}", position=(0.9 * (i % 2) - 0.45, 0, 0.9 * (i // 2) - 0.45)) for i in
             range(HUB_SLOTS)]
    shadow = obj(ids, "Shadow", position=(0, 0.01, 0), components=[comp(ids, "platform.MeshRenderer")])
    hub = comp(ids, "TALMERIX.Component.GoodsStorageTrigger", goodsCreatePos=[{"ref": s["id"]} for s in slots],
               trashType=GOODS_BOX, createSpan=5, stackSpan=0.5, shadow={"ref": shadow["id"]})
    storage = obj(ids, "GoodsStorage", components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[2, 1.5, 2], center=[0, 0.75, 0]), hub],
        children=slots + [shadow])
    box_point = obj(ids, "GoodsBoxPos", position=(0, 1.5, 0))
    drop_off = obj(ids, "StorageRetrun", position=(2.5, 0, 0), components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.2, 1, 1.2], center=[0, 0.5, 0]),
        comp(ids, "StorageRetrun")])
    return obj(ids, "StaffRoom", position=STAFF_ROOM_POSITION, components=[
        comp(ids, "StaffRoom", goodsBoxPos={"ref": box_point["id"]}, goodsStorageTrigger={"ref": hub["id"]})],
        children=[storage, box_point, drop_off, obj(ids, "WorkerOffice", components=[comp(ids, "WorkerOffice")])])


def goods_template():
    ids = Ids(100)
    looks, per_stage = [], []
    for stage in range(STAGES):
        stage_looks = []
        for variant in range(2):
            filter_ = comp(ids, "platform.MeshFilter")
            looks.append(obj(ids, f"Goods_Stage{stage + 1}_{variant}", active=False,
                             components=[filter_, comp(ids, "platform.MeshRenderer")]))
            stage_looks.append({"ref": filter_["id"]})
        per_stage.append(stage_looks)
    selector = {f"stage{stage + 1}_meshFilter": refs for stage, refs in enumerate(per_stage)}
    write("Resources/Pools/Obj/Goods.json", {"object": {
        "name": "Goods", "tag": "ObjectPool", "layer": 11,
        "components": [
            {"id": 2, "type": "platform.BoxCollider", "fields": {"isTrigger": True, "size": [0.4, 0.4, 0.4]}},
            {"id": 3, "type": "Goods", "fields": {"_trashType": 1, "setScaleSize": [0.5, 0.5, 0.5]}},
            {"id": 4, "type": "GoodsRandomSelector", "fields": selector}],
        "children": looks}}, indent=2)


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = strip(scene["objects"])
    for index, key in enumerate(("SnackShop", "SnackShop02", *GOODS_SHOPS)):
        root = find(objects, key)
        if root is None:
            continue
        ids = Ids(FIRST_ID + IDS_PER_SHOP * index)
        if key in FOOD_OF:
            snack_shop(ids, key, root)
        else:
            goods_shop(ids, root)
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects[at:at] = [staff_room(Ids(STAFF_ROOM_IDS))]
    scene["objects"] = objects
    write(path, scene)


if __name__ == "__main__":
    goods_template()
    table_animator()
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
