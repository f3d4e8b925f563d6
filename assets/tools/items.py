#!/usr/bin/env python3
"""Writes the stackable item template Resources/Pools/Obj/Trash.json: one look per item kind (by kind
value), a food and a wrapper look per stage. Run from assets/: python3 tools/items.py"""
import json

KINDS = ["GoodsBox", "Cup", "Towel", "FoodA", "FoodTrash", "FoodB"]
STAGES = 7
# Souvenirs a goods box holds, one per goods point.
GOODS_POINTS = 4


def look(object_id, name, height):
    return {"id": object_id, "name": name, "position": [0, height, 0],
            "components": [{"id": object_id + 1, "type": "platform.MeshRenderer"}]}


def goods_box(box):
    """The goods box look holds its goods points and the GoodsBox that fills them."""
    points = [{"id": 150 + 2 * p, "name": f"GoodsPoint{p}",
               "position": [0.15 * (p % 2) - 0.075, 0.25, 0.15 * (p // 2) - 0.075]} for p in range(GOODS_POINTS)]
    box["children"] = points
    box["components"].append({"id": 149, "type": "GoodsBox",
                              "fields": {"createPos": [{"ref": point["id"]} for point in points]}})
    return box


def main():
    children, kinds, foods, wrappers = [], [], [], []
    for i, kind in enumerate(KINDS):
        children.append(look(100 + 2 * i, kind, 0.05))
        if kind == "GoodsBox":
            goods_box(children[-1])
        kinds.append({"ref": 100 + 2 * i})
    for stage in range(STAGES):
        children.append(look(200 + 2 * stage, f"Food_Stage{stage + 1}", 0.1))
        foods.append({"ref": 200 + 2 * stage})
        children.append(look(300 + 2 * stage, f"FoodTrash_Stage{stage + 1}", 0.05))
        wrappers.append({"ref": 300 + 2 * stage})
    template = {"object": {
        "name": "Trash", "tag": "ObjectPool", "layer": 11,
        "components": [
            {"id": 2, "type": "platform.BoxCollider", "fields": {"isTrigger": True, "size": [0.5, 0.5, 0.5]}},
            {"id": 3, "type": "TALMERIX.Component.Stackable.Trashes",
             "fields": {"_trashType": 1, "meshFilter": kinds, "createSnackShopTrash": foods,
                        "dirtySnackShopTrash": wrappers}}],
        "children": children}}
    with open("Resources/Pools/Obj/Trash.json", "w", encoding="utf-8") as out:
        json.dump(template, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
