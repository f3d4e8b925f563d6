#!/usr/bin/env python3
"""Writes what visitors need: the visitor templates "Visitor" and "MascotVisitor" with their agent,
companions, placeholder model and emotion bubble; one skin model under Resources/Pools/Skins_Visitor/ per
skinCode of the visitor skin table; the visitor animator; the bubble sprites; and, in each stage scene
named, the visitor spawner at the park entrance (ids 15000 to 19999 of the file are its own; every other
object is kept). Run from assets/ after facilities.py: python3 tools/visitors.py Stage1"""
import csv
import json
import os
import sys

from facilities import list_global_sprites, write

FIRST_ID = 15000
LAST_ID = 19999
GUEST_LAYER = 10
# Navigation areas a visitor may walk: everything but NotWalkable (1) and OnlyPlayer (5).
AREA_MASK = 0xFF & ~(1 << 1) & ~(1 << 5)
ANIM_STATES = ["isIdle", "isWalking", "isSitting", "isSliding", "isSitStandardStay", "isSitRideHandsUp",
               "isSitRideTalk", "isSwingStick", "isJump", "isScare"]
BUBBLE_SPRITES = ["Excuse-speech bubble-Casher", "Happy_Emoji", "Excited_Emoji", "Excited_Emoji2", "Angry_Emoji",
                  "Bored_Emoji", "Hungry_Emoji", "Camera_Emoji", "No_Seat", "Scared_Emoji", "Mascot_Worker_Emoji"]
ATTACH_POINTS = [
    ("attachPoint_Head", "Head", 1.5),
    ("attachPoint_Chest", "Pelvis _AttachPoint", 0.9),
    ("attachPoint_RHand", "Hand_R_AttachPoint", 0.8),
    ("attachPoint_LHand", "Hand_L_AttachPoint", 0.8),
    ("attachPoint_RFoot", "Foot_R_AttachPoint", 0.0),
    ("attachPoint_LFoot", "Foot_L_AttachPoint", 0.0),
]
# The spawner stands at the south edge of the park; visitors appear on it and leave a little west of it.
SPAWNER_POSITION = [6, 0, -14]
ENTER_OFFSET = [0, 0, 0]
EXIT_OFFSET = [-12, 0, 0]


def model_fields(first_point):
    fields = {"anim": {"ref": 2}, "attachPoint_origin": {"ref": first_point - 1}}
    fields.update({field: {"ref": first_point + i} for i, (field, _, _) in enumerate(ATTACH_POINTS)})
    return fields


def model_children(first_point):
    return [{"id": first_point - 1, "name": "AttachPoint"}] + [
        {"id": first_point + i, "name": name, "position": [0, height, 0]}
        for i, (_, name, height) in enumerate(ATTACH_POINTS)]


def skin(code):
    return {"object": {
        "name": code, "tag": "ObjectPool",
        "components": [
            {"id": 2, "type": "platform.Animator", "fields": {"controller": "Characters/Visitor"}},
            {"id": 3, "type": "TALMERIX.CharacterModel", "fields": model_fields(10)},
            {"id": 4, "type": "platform.MeshRenderer"}],
        "children": model_children(10)}}


def visitor(name):
    default_model = {"id": 20, "name": "DefaultModeling", "components": [
        {"id": 21, "type": "platform.Animator", "fields": {"controller": "Characters/Visitor"}},
        {"id": 22, "type": "TALMERIX.CharacterModel", "fields": {"anim": {"ref": 21}}}]}
    icon = {"id": 33, "name": "Icon", "components": [
        {"id": 34, "type": "platform.RectTransform", "fields": {"sizeDelta": [0.8, 0.8]}},
        {"id": 35, "type": "platform.Image"}]}
    canvas = {"id": 30, "name": "Canvas", "active": False, "components": [
        {"id": 31, "type": "platform.RectTransform", "fields": {"sizeDelta": [1, 1]}},
        {"id": 32, "type": "platform.Canvas", "fields": {"renderMode": 2}}], "children": [icon]}
    bubble = {"id": 40, "name": "Bubble", "position": [0, 2.3, 0], "components": [
        {"id": 41, "type": "VisitorUI", "fields": {"iconImg": {"ref": 35}, "canvas": {"ref": 32}}}],
        "children": [canvas]}
    return {"object": {
        "name": name, "tag": "ObjectPool", "layer": GUEST_LAYER,
        "components": [
            {"id": 2, "type": "platform.NavMeshAgent", "fields": {
                "speed": 3, "acceleration": 12, "angularSpeed": 720, "stoppingDistance": 0,
                "areaMask": AREA_MASK}},
            {"id": 3, "type": "TALMERIX.Animation.Customer.VisitorAnimController"},
            {"id": 4, "type": "NavMeshAreaMaskModifier"},
            {"id": 5, "type": "UsableObjController"},
            {"id": 6, "type": "VisitorUnit", "fields": {
                "defaultModeling": {"ref": 22}, "_visitorUI": {"ref": 41}, "vipPercent": 10}}],
        "children": [default_model, bubble]}}


def animator():
    write("Animation/Characters/Visitor.json", {
        "parameters": [{"name": "AnimState", "type": "Float", "default": 0}],
        "layers": [{"name": "Base Layer", "defaultState": "isIdle",
                    "states": [{"name": state, "clip": state} for state in ANIM_STATES],
                    "transitions": [
                        {"from": "Any", "to": state, "conditions": [
                            {"parameter": "AnimState", "mode": "Greater", "threshold": value - 0.5},
                            {"parameter": "AnimState", "mode": "Less", "threshold": value + 0.5}]}
                        for value, state in enumerate(ANIM_STATES)]}],
        "clips": [{"name": state, "length": 1, "loop": True} for state in ANIM_STATES]})


def templates():
    write("Resources/Pools/Obj/Visitor.json", visitor("Visitor"), indent=2)
    write("Resources/Pools/Obj/MascotVisitor.json", visitor("MascotVisitor"), indent=2)
    with open("StreamingAssets/StageData/SkinSetting_Visitor.csv", encoding="utf-8") as table:
        codes = [row["SkinCode"] for row in csv.DictReader(table)]
    os.makedirs("Resources/Pools/Skins_Visitor", exist_ok=True)
    for code in codes:
        write(f"Resources/Pools/Skins_Visitor/{code}.json", skin(code), indent=2)


def sprites():
    list_global_sprites(BUBBLE_SPRITES)


def spawner():
    return {"id": FIRST_ID, "name": "VisitorSpawner", "position": SPAWNER_POSITION, "components": [
        {"id": FIRST_ID + 1, "type": "TALMERIX.Component.Visitors.VisitorSpawner", "fields": {
            "VisitorKey": "Visitor", "NoActionVisitorKey": "MascotVisitor", "_spawnTime": 1,
            "_enterPos": ENTER_OFFSET, "_exitPos": EXIT_OFFSET}}]}


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = [o for o in scene["objects"] if not FIRST_ID <= o["id"] <= LAST_ID]
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects[at:at] = [spawner()]
    scene["objects"] = objects
    write(path, scene)


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
    animator()
    templates()
    sprites()
