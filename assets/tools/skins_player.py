#!/usr/bin/env python3
"""Writes the avatar skin templates under Resources/Pools/Skins_Player/, one per skinCode of the player
skin table. Run from assets/: python3 tools/skins_player.py"""
import csv
import json
import os

ATTACH_POINTS = [
    ("attachPoint_Head", "Head"),
    ("attachPoint_Chest", "Pelvis _AttachPoint"),
    ("attachPoint_RHand", "Hand_R_AttachPoint"),
    ("attachPoint_LHand", "Hand_L_AttachPoint"),
    ("attachPoint_RFoot", "Foot_R_AttachPoint"),
    ("attachPoint_LFoot", "Foot_L_AttachPoint"),
]
HEIGHTS = {"Head": 1.6, "Pelvis _AttachPoint": 1.0, "Hand_R_AttachPoint": 0.9, "Hand_L_AttachPoint": 0.9,
           "Foot_R_AttachPoint": 0.0, "Foot_L_AttachPoint": 0.0}


def template(code):
    points = [{"id": 10 + i, "name": name, "position": [0, HEIGHTS[name], 0]}
              for i, (_, name) in enumerate(ATTACH_POINTS)]
    fields = {"anim": {"ref": 2}, "attachPoint_origin": {"ref": 9}}
    fields.update({field: {"ref": 10 + i} for i, (field, _) in enumerate(ATTACH_POINTS)})
    return {"object": {
        "name": code, "tag": "ObjectPool",
        "components": [
            {"id": 2, "type": "platform.Animator", "fields": {"controller": "Characters/Player"}},
            {"id": 3, "type": "TALMERIX.CharacterModel", "fields": fields}],
        "children": [{"id": 9, "name": "AttachPoint"}] + points}}


def main():
    with open("StreamingAssets/StageData/SkinSetting_Player.csv", encoding="utf-8") as table:
        codes = [row["SkinCode"] for row in csv.DictReader(table)]
    folder = "Resources/Pools/Skins_Player"
    os.makedirs(folder, exist_ok=True)
    for code in codes:
        with open(os.path.join(folder, code + ".json"), "w", encoding="utf-8") as out:
            json.dump(template(code), out, indent=2)
            out.write("\n")


if __name__ == "__main__":
    main()
