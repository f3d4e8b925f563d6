#!/usr/bin/env python3
"""Writes the HUD hub's parts into the stage scenes given: the three currency bars with their counters, the
skin-shop button, the buff column, the flight holder, the hub's fields and the camera rig (ids 500-649 of each
file are theirs); the floating amounts' manager; and the pooled templates "Buff", "UI_Money", "UIMessege" and "MoneyTxt" with
the sprites they and the hub name. Run from assets/ after tools/avatar_hud.py:
python3 tools/hud_hub.py Scenes/Stage1.json Scenes/Stage2.json"""
import json
import re
import sys

HUD_SPRITES = "UI/HUD/"
STAGES = 7
# The counter bars' backing, a deep plum that stands out against the sky and the grass.
BAR_COLOR = [0.3, 0.1, 0.35, 1.0]
# The colour the main camera clears to, behind the park.
SKY = [0.55, 0.75, 0.95, 1.0]
# Sprites the hub, the counters and the buff rows take by name from the sprite pool.
POOL_SPRITES = ["Orange_Btn", "Purple_Btn", "Gray_Btn", "Ticket_Icon_Gray", "Ticket_Icon", "UI_Ticket_Icon",
                "Candy", "UI_Rv_Ride_Timer_black", "UI_Rv_Ride_Timer_Full", "UI_Rv_Ride_Timer_Full-1",
                "Ui_Main_AD", "Ui_Main_AD_Black"]
# Buff row icons of the ride rewards, by the reward table's icon names.
RIDE_ICONS = ["RV_KickScooter", "RV_Segway", "RV_Broom", "RV_Unicorn"]


def rect(component_id, **fields):
    return {"id": component_id, "type": "platform.RectTransform", "fields": fields}


def image(component_id, sprite, **fields):
    return {"id": component_id, "type": "platform.Image", "fields": {"sprite": HUD_SPRITES + sprite, **fields}}


def label(component_id, text, size=36, **fields):
    return {"id": component_id, "type": "platform.TextMeshProUGUI",
            "fields": {"text": text, "fontSize": size, **fields}}


def bar(base, name, icon, y):
    """One counter bar: background, icon and label; ids base..base+9."""
    return {"id": base, "name": name, "components": [
        rect(base + 1, sizeDelta=[260, 80], anchoredPosition=[-380, y]),
        image(base + 2, "UI_Bar_Bg", color=BAR_COLOR),
        {"id": base + 3, "type": "platform.HorizontalLayoutGroup", "fields": {"spacing": 8}}],
        "children": [
            {"id": base + 4, "name": "Icon", "components": [rect(base + 5, sizeDelta=[64, 64]),
                                                            image(base + 6, icon, raycastTarget=False)]},
            {"id": base + 7, "name": "Text", "components": [rect(base + 8, sizeDelta=[160, 64]),
                                                            label(base + 9, "0")]}]}


def hud_children(stage):
    return [
        bar(500, "MoneyBar", "UI_Money_Icon_st%d" % stage, 880),
        bar(510, "PassTicketBar", "UI_Ticket_Icon", 790),
        bar(520, "CandyBar", "Candy", 700),
        {"id": 530, "name": "Buffs", "components": [
            rect(531, sizeDelta=[200, 600], anchoredPosition=[-420, 300]),
            {"id": 532, "type": "platform.VerticalLayoutGroup", "fields": {"spacing": 10}}]},
        {"id": 540, "name": "MoneyFlight", "components": [rect(541, anchorMin=[0, 0], anchorMax=[1, 1],
                                                               sizeDelta=[0, 0])]},
        {"id": 560, "name": "SkinShopBTN", "components": [
            rect(561, sizeDelta=[140, 140], anchoredPosition=[440, 40]),
            image(562, "Orange_Btn"),
            {"id": 563, "type": "platform.Button", "fields": {"onClick": {"listeners": [
                {"target": {"ref": 54}, "method": "PushUIShopBTN"}]}}}],
            "children": [{"id": 564, "name": "Icon", "components": [
                rect(565, sizeDelta=[100, 100]), image(566, "Icon_PlayerSkin0", raycastTarget=False)]}]},
        {"id": 550, "name": "MoneyUI", "components": [
            {"id": 551, "type": "MoneyUI", "fields": {
                "moneyText": {"ref": 509}, "moneyIcon": {"ref": 506},
                "passticketText": {"ref": 519}, "passTicketIcon": {"ref": 516},
                "candyText": {"ref": 529}, "candyIcon": {"ref": 526}}}]},
    ]


def hub_fields(stage):
    icons = [HUD_SPRITES + name for name in RIDE_ICONS] + [HUD_SPRITES + "Dollars_st%d" % stage]
    return {"buffUITrf": {"ref": 530}, "moneyUITrf": {"ref": 540}, "moneyBarUITrf": {"ref": 500},
            "passTicketBarUITrf": {"ref": 510}, "candyBarUITrf": {"ref": 520}, "buffIconSprs": icons,
            "uiSkinShop": {"ref": 560}}


def camera_rig():
    return {"id": 600, "name": "CameraRig", "components": [
        {"id": 601, "type": "CameraManager", "fields": {"zoomOutDistance": 10, "fullZoomDuration": 0.5,
                                                        "fullResetDuration": 0.5}},
        {"id": 602, "type": "CameraSettings", "fields": {"playerFollowCam": {"ref": 611}, "moveCam": {"ref": 621}}}],
        "children": [
            {"id": 610, "name": "PlayerFollowCam", "rotation": [50, 0, 0], "components": [
                {"id": 611, "type": "platform.VirtualCamera", "fields": {
                    "priority": 10, "follow": {"ref": 30}, "followOffset": [0, 14, -12], "fieldOfView": 40}}]},
            {"id": 620, "name": "MoveCam", "active": False, "rotation": [50, 0, 0], "components": [
                {"id": 621, "type": "platform.VirtualCamera", "fields": {
                    "priority": 20, "followOffset": [0, 14, -12], "fieldOfView": 40}}]}]}


def popup_manager():
    return {"id": 630, "name": "UIManager", "components": [{"id": 631, "type": "UIManager"}]}


def stage_of(path):
    return int(re.search(r"Stage(\d+)", path).group(1))


def replace_in_place(children, own):
    """The children with the hub's own (ids 500-599) replaced where the first of them stood, so that a rerun
    keeps the other generators' order."""
    mine = [i for i, c in enumerate(children) if 500 <= c["id"] < 600]
    at = mine[0] if mine else len(children)
    others = [c for c in children if not 500 <= c["id"] < 600]
    return others[:at] + own + others[at:]


def patch(path):
    stage = stage_of(path)
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = [o for o in scene["objects"] if o["id"] not in (600, 630)]
    for o in objects:
        if o["name"] == "Main Camera":
            for c in o["components"]:
                if c["type"] == "platform.Camera":
                    c.setdefault("fields", {})["backgroundColor"] = SKY
            o["components"] = [c for c in o["components"] if c["type"] != "platform.CameraBrain"]
            o["components"].append({"id": 13, "type": "platform.CameraBrain", "fields": {"defaultBlend": 0.5}})
        if o["name"] == "HUD":
            o["children"] = replace_in_place(o["children"], hud_children(stage))
            for c in o["components"]:
                if c["type"] == "TALMERIX.Component.UI.UIIndicator":
                    c["fields"].update(hub_fields(stage))
    objects += [camera_rig(), popup_manager()]
    scene["objects"] = objects
    write(path, scene)


def patch_hud(path, first_id, last_id, children, hub_fields):
    """Gives the HUD of the scene file its generator's children (ids first_id..last_id, replacing the previous
    run's) and sets `hub_fields` on the hub."""
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    for o in scene["objects"]:
        if o["name"] != "HUD":
            continue
        o["children"] = [c for c in o.get("children", []) if not first_id <= c["id"] <= last_id] + children
        for c in o["components"]:
            if c["type"] == "TALMERIX.Component.UI.UIIndicator":
                c.setdefault("fields", {}).update(hub_fields)
    write(path, scene)


def write(path, data):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


def add_sprites(manifest, names, compact=False, size=128):
    """Adds the names a manifest lacks, keeping its layout: indented, or one sprite a line."""
    with open(manifest, encoding="utf-8") as source:
        data = json.load(source)
    known = {s["name"] for s in data["sprites"]}
    for name in names:
        if name not in known:
            known.add(name)
            data["sprites"].append({"name": name, "size": [size, size]})
    if not compact:
        with open(manifest, "w", encoding="utf-8") as out:
            json.dump(data, out, indent=2)
            out.write("\n")
        return
    lines = ",\n".join("  " + json.dumps(s) for s in data["sprites"])
    with open(manifest, "w", encoding="utf-8") as out:
        out.write('{"sprites": [\n' + lines + "\n]}\n")


def node(object_id, name, *components, children=(), active=True):
    entry = {"id": object_id, "name": name, "components": list(components)}
    if children:
        entry["children"] = list(children)
    if not active:
        entry["active"] = False
    return entry


def template(entry):
    entry["tag"] = "ObjectPool"
    return {"object": entry}


def buff_row():
    """A buff row: background, draining gauge, frame, icon and the three labels."""
    def picture(base, name, sprite, **fields):
        return node(base, name, rect(base + 1, sizeDelta=[170, 56]), image(base + 2, sprite, **fields))

    def text(base, name, content, active=True):
        return node(base, name, rect(base + 1, sizeDelta=[120, 40]), label(base + 2, content, 28), active=active)

    return template(node(1, "Buff", rect(2, sizeDelta=[180, 60]),
                         {"id": 3, "type": "UIBuff", "fields": {
                             "buffFill": {"ref": 22}, "buffBg": {"ref": 12}, "buffFrame": {"ref": 32},
                             "buffText": {"ref": 52}, "buffImg": {"ref": 42}, "X2Text": {"ref": 62},
                             "coolDownText": {"ref": 72}, "button": {"ref": 4}}},
                         {"id": 4, "type": "platform.Button"},
                         children=[picture(10, "Bg", "UI_Rv_Ride_Timer_black"),
                                   picture(20, "Fill", "UI_Rv_Ride_Timer_Full", type=3, fillAmount=1),
                                   picture(30, "Frame", "UI_Rv_Ride_Timer_black"),
                                   picture(40, "Icon", "RV_KickScooter"),
                                   text(50, "Time", "00:00"),
                                   text(60, "X2", "x2", active=False),
                                   text(70, "CoolDown", "00:00", active=False)]))


def money_text():
    """A floating amount: a canvas of its own over the HUD, whose "Move" child rises with the outlined amount
    and the currency's icon."""
    return template(node(1, "MoneyTxt", rect(2, sizeDelta=[300, 120]),
                         {"id": 3, "type": "platform.Canvas", "fields": {"sortingOrder": 20}},
                         {"id": 4, "type": "UIPopUpMoney", "fields": {
                             "_moneyTxt": {"ref": 22}, "_moneyImg": {"ref": 32}, "moveObj": {"ref": 11}}},
                         children=[node(10, "Move", rect(11, sizeDelta=[300, 120]), children=[
                             node(20, "Text", rect(21, sizeDelta=[200, 80], anchoredPosition=[40, 0]),
                                  label(22, "0", 56, outlineWidth=0.25)),
                             node(30, "Icon", rect(31, sizeDelta=[72, 72], anchoredPosition=[-90, 0]),
                                  image(32, "UI_Money_Icon_st1", raycastTarget=False))])]))


def templates():
    return {
        "Buff": buff_row(),
        "UI_Money": template(node(1, "UI_Money", rect(2, sizeDelta=[64, 64]),
                                  image(3, "UI_Money_Icon_st1", raycastTarget=False))),
        "MoneyTxt": money_text(),
        "UIMessege": template(node(1, "UIMessege", rect(2, sizeDelta=[700, 120]),
                                   {"id": 3, "type": "UIMessege", "fields": {"contextText": {"ref": 22},
                                                                             "canvasGroup": {"ref": 13}}},
                                   children=[node(10, "Panel", rect(11, sizeDelta=[700, 120]),
                                                  image(12, "UI_Bar_Bg"),
                                                  {"id": 13, "type": "platform.CanvasGroup"},
                                                  children=[node(20, "Text", rect(21, sizeDelta=[660, 100]),
                                                                 label(22, ""))])])),
    }


if __name__ == "__main__":
    for scene_path in sys.argv[1:]:
        patch(scene_path)
    add_sprites("Resources/Pools/Sprites/Global/sprites.json", POOL_SPRITES)
    # A stage's folder also holds the next stage's money icon: the level-up popup of a stage's last level shows
    # the money its reward pays, which is the next stage's.
    for number in range(1, STAGES + 1):
        icons = ["UI_Money_Icon_st%d" % n for n in range(number, min(number + 1, STAGES) + 1)]
        add_sprites("Resources/Pools/Sprites/Stage%d/sprites.json" % number, icons)
    for name, entry in templates().items():
        write("Resources/Pools/UI/%s.json" % name, entry)
    add_sprites("Resources/UI/HUD/sprites.json",
                ["UI_Bar_Bg"] + RIDE_ICONS +
                ["UI_Money_Icon_st%d" % n for n in range(1, STAGES + 1)] +
                ["Dollars_st%d" % n for n in range(1, STAGES + 1)] + POOL_SPRITES + ["Icon_PlayerSkin0"],
                compact=True)
