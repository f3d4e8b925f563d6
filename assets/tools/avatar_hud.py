#!/usr/bin/env python3
"""Writes the avatar (with the body the window draws), the ground's look, the skin starter and the HUD's
stick, pop-up stick, screen-edge arrow and camera-change button into the stage scenes given (ids 30-49 and 300-399 of each file are theirs). Run from assets/:
python3 tools/avatar_hud.py Scenes/Stage1.json Scenes/Stage2.json"""
import json
import sys

PLAYER_LAYER = 8
RIDE_STATES = ["None", "KickScooter", "Segway", "Broom", "Unicorn"]
HUD_SPRITES = "UI/HUD/"
# What the window draws: the avatar in orange, the ground in grass green.
AVATAR_COLOR = [1.0, 0.45, 0.1, 1.0]
GROUND_COLOR = [0.42, 0.68, 0.33, 1.0]


def rect(component_id, **fields):
    return {"id": component_id, "type": "platform.RectTransform", "fields": fields}


def look(object_id, name, mesh, color, **placement):
    """A drawn primitive: ids object_id, object_id + 1 (mesh filter) and object_id + 2 (renderer)."""
    return {"id": object_id, "name": name, **placement, "components": [
        {"id": object_id + 1, "type": "platform.MeshFilter", "fields": {"mesh": mesh}},
        {"id": object_id + 2, "type": "platform.MeshRenderer",
         "fields": {"materials": [{"colors": {"_Color": color}}]}}]}


def image(component_id, sprite, **fields):
    return {"id": component_id, "type": "platform.Image", "fields": {"sprite": HUD_SPRITES + sprite, **fields}}


def avatar():
    holders = [{"id": 302 + i, "name": "Holder_" + state} for i, state in enumerate(RIDE_STATES)]
    return {"id": 30, "name": "Player", "layer": PLAYER_LAYER, "position": [0, 0, -4], "components": [
        {"id": 31, "type": "platform.NavMeshAgent", "fields": {"speed": 2, "angularSpeed": 720,
                                                              "acceleration": 40, "stoppingDistance": 0}},
        {"id": 32, "type": "platform.CapsuleCollider", "fields": {"radius": 0.4, "height": 1.8,
                                                                 "center": [0, 0.9, 0]}},
        {"id": 33, "type": "platform.Rigidbody", "fields": {"isKinematic": True}},
        {"id": 34, "type": "TALMERIX.Component.Players.JoystickPlayerMovement"},
        {"id": 35, "type": "TALMERIX.Component.Players.Player", "fields": {
            "objShaker": {"ref": 301}, "particleDust": {"ref": 310}, "_canvas": {"ref": 332},
            "playerCamera": {"ref": 321}, "CamChange": True}},
    ], "children": [
        {"id": 300, "name": "ObjShaker", "position": [0, 1.1, -0.45], "components": [
            {"id": 301, "type": "TALMERIX.Component.Stackable.ObjShaker", "fields": {"objHolder": {"ref": 302}}}],
         "children": holders},
        {"id": 310, "name": "Dust", "active": False, "components": [{"id": 311, "type": "platform.ParticleSystem"}]},
        {"id": 320, "name": "AttractionCamera", "position": [0, 3, -5], "rotation": [20, 0, 0],
         "components": [{"id": 321, "type": "platform.Camera", "fields": {"fieldOfView": 50}}]},
        look(36, "Body", "Capsule", AVATAR_COLOR, position=[0, 0.9, 0], scale=[0.8, 0.9, 0.8]),
    ]}


def ground_look(ground):
    """The plane that shows the walkable ground, as wide and deep as its walkable box (the primitive plane is
    10 across)."""
    walkable = next(c for c in ground["components"] if c["type"] == "platform.NavMeshWalkable")
    width, _, depth = walkable["fields"]["size"]
    return look(42, "GroundLook", "Plane", GROUND_COLOR, scale=[whole(width / 10), 1, whole(depth / 10)])


def whole(number):
    return int(number) if number == int(number) else number


def skin_starter():
    return {"id": 390, "name": "StaticStarter", "components": [{"id": 391, "type": "StaticStarter"}]}


def icon_canvas():
    return {"id": 330, "name": "PlayerCanvas", "position": [-1.9, 3.2, -5.9], "components": [
        rect(331, sizeDelta=[2, 2]),
        {"id": 333, "type": "platform.Canvas", "fields": {"renderMode": 2}},
        {"id": 332, "type": "TALMERIX.Component.UI.CanvasSetCam", "fields": {
            "iconImg": {"ref": 341}, "happy_icon": HUD_SPRITES + "Icon_Happy", "max_icon": HUD_SPRITES + "Icon_Max"}},
        {"id": 334, "type": "TALMERIX.LookAtMainCamera", "fields": {"canvas": {"ref": 333}}},
    ], "children": [
        {"id": 340, "name": "Icon", "components": [rect(342, sizeDelta=[1, 1]), image(341, "Icon_Max")]}]}


def hud_children():
    return [
        {"id": 60, "name": "Joystick", "components": [
            rect(61, sizeDelta=[300, 300], anchoredPosition=[0, -600]),
            image(62, "JoystickBase"),
            {"id": 63, "type": "UIJoystick", "fields": {"bgGroundRect": {"ref": 61}, "handle": {"ref": 71}}}],
         "children": [{"id": 70, "name": "Handle", "components": [
             rect(71, sizeDelta=[120, 120]), image(72, "JoystickKnob", raycastTarget=False)]}]},
        {"id": 350, "name": "PopUpJoyStick", "components": [
            rect(351, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
            {"id": 352, "type": "PopUpJoyStick", "fields": {
                "_mainCanvas": {"ref": 52}, "_joystickCanvasRTransform": {"ref": 356},
                "_leverRTransform": {"ref": 361}, "limitSize": 100}}],
         "children": [{"id": 355, "name": "StickBase", "components": [
             rect(356, sizeDelta=[240, 240]), image(357, "JoystickBase", raycastTarget=False)],
             "children": [{"id": 360, "name": "Lever", "components": [
                 rect(361, sizeDelta=[100, 100]), image(362, "JoystickKnob", raycastTarget=False)]}]}]},
        {"id": 370, "name": "Arrow2D", "components": [
            rect(371, sizeDelta=[120, 120]),
            {"id": 372, "type": "TALMERIX.Component.UI.UI2DArrow", "fields": {"arrow": {"ref": 375}}}],
         "children": [{"id": 375, "name": "arrow", "active": False, "components": [
             rect(376, sizeDelta=[96, 96], anchoredPosition=[0, 300]), image(377, "Arrow2D", raycastTarget=False)]}]},
        {"id": 380, "name": "CamChange", "active": False, "components": [
            rect(381, sizeDelta=[140, 140], anchoredPosition=[420, 700]),
            image(382, "Arrow2D"),
            {"id": 383, "type": "platform.Button", "fields": {"onClick": {"listeners": [
                {"target": {"ref": 54}, "method": "PushCamChangeBtn"}]}}}]},
    ]


def owned(object_id):
    return 30 <= object_id < 50 or 60 <= object_id < 80 or 300 <= object_id < 400


def patch(path):
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = [o for o in scene["objects"] if o["id"] not in (30, 330, 390)]
    for o in objects:
        if o["name"] == "Ground":
            o["children"] = [c for c in o.get("children", []) if not owned(c["id"])] + [ground_look(o)]
        if o["name"] == "HUD":
            o["children"] = hud_children() + [c for c in o.get("children", []) if not owned(c["id"])]
            # The HUD is laid out for the 1080 x 1920 reference screen and scales with the window.
            if not any(c["type"] == "platform.CanvasScaler" for c in o["components"]):
                o["components"].insert(2, {"id": 55, "type": "platform.CanvasScaler", "fields": {
                    "uiScaleMode": 1, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}})
            for c in o["components"]:
                if c["type"] == "TALMERIX.Component.UI.UIIndicator":
                    c["fields"].update({"CamChange": {"ref": 380}, "_arrow2DObj": {"ref": 372}})
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects[at:at] = [skin_starter(), avatar(), icon_canvas()]
    scene["objects"] = objects
    with open(path, "w", encoding="utf-8") as scene_file:
        json.dump(scene, scene_file, indent=1)
        scene_file.write("\n")


if __name__ == "__main__":
    for scene_path in sys.argv[1:]:
        patch(scene_path)
