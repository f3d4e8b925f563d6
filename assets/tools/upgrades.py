#!/usr/bin/env python3
"""Writes the player's candy upgrades and the dancing mascot into a stage scene (ids 37000 to 37999 of the
file are ours; every other object, and what other generators hang on objects, is kept): the HUD's upgrade
button with its red dot, which the HUD hub knows as its upgrade entry; the mascot event's manager at the
world origin; and, unless the scene already has one, the registry of rewarded-pickup spots with the first
area's spots, where the mascot's visitors stand. Also writes the pooled candy-upgrade popup
"UI_PlayerUpgrade" with its four rows, the mascot's body "MascotWorker", its models "Mascot_Worker_st1" to
"Mascot_Worker_st7" and its opening effect "OpenEffect", and lists the sprites they take by name.
Run from assets/ after the other generators: python3 tools/upgrades.py Stage1"""
import json
import sys

from facilities import Ids, comp, obj, write
from maintenance import find
from hud_hub import HUD_SPRITES, add_sprites, label

FIRST_ID = 37000
LAST_ID = 37999
# The rows in the popup, by the upgrade each sells (its enumeration value) and the row's object name.
ROWS = [(0, "MoveSpeed"), (1, "Income"), (2, "MaintenanceSpeed"), (3, "Lucky")]
HUD_PICTURES = ["UI_PlayerUpgrade_Btn", "UI_RedDot", "UI_Popup_Bg", "UI_Row_Bg", "UI_Close_Btn",
                "Candy", "Candy_Gray"]
# The popup draws over the HUD (sorting order 10) and the floating amounts (20).
POPUP_SORTING_ORDER = 30
STAGES = 7
WORKER_LAYER = 9
# The first area's pickup spots: open ground between the entrance and the first rides.
AREA0_SPOTS = [(-8, 0, -10), (12, 0, -6), (-2, 0, -12)]
# One colour per stage's mascot suit.
MASCOT_COLORS = [[0.95, 0.45, 0.55, 1], [0.45, 0.7, 0.95, 1], [0.95, 0.8, 0.3, 1], [0.5, 0.85, 0.5, 1],
                 [0.75, 0.55, 0.9, 1], [0.95, 0.6, 0.3, 1], [0.6, 0.9, 0.9, 1]]


def ours(entry):
    return FIRST_ID <= entry["id"] <= LAST_ID


def keep_others(entries):
    """Our objects and components go, wherever an earlier run hung them; everything else stays."""
    kept = [entry for entry in entries if not ours(entry)]
    for entry in kept:
        if "children" in entry:
            entry["children"] = keep_others(entry["children"])
        if "components" in entry:
            entry["components"] = [c for c in entry["components"] if not ours(c)]
    return kept


def rect(ids, size, position=(0, 0), **fields):
    return comp(ids, "platform.RectTransform", sizeDelta=list(size), anchoredPosition=list(position), **fields)


def picture(ids, sprite, **fields):
    return comp(ids, "platform.Image", sprite=HUD_SPRITES + sprite, **fields)


def clicked(target_id, method):
    return {"listeners": [{"target": {"ref": target_id}, "method": method}]}


def upgrade_button(ids):
    """The HUD button: its picture pops in when shown; the red dot over its corner."""
    dot_image = picture(ids, "UI_RedDot", raycastTarget=False)
    dot = comp(ids, "RedDot", redDotImage={"ref": dot_image["id"]})
    red_dot = obj(ids, "RedDot", components=[rect(ids, (40, 40), (50, 50)), dot_image, dot])
    button_id = ids()
    opener = comp(ids, "TALMERIX.UI.PlayerUpgrade.PlayerUpgradePopUpBtn", redDot={"ref": dot["id"]})
    return {"id": button_id, "name": "PlayerUpgradePopUpBtn", "position": [0, 0, 0], "components": [
        rect(ids, (140, 140), (-90, -500), anchorMin=[1, 1], anchorMax=[1, 1]),
        picture(ids, "UI_PlayerUpgrade_Btn"),
        comp(ids, "platform.Button", onClick=clicked(opener["id"], "OnClick")),
        comp(ids, "ButtonProduction", _productionTrf={"ref": button_id}),
        opener], "children": [red_dot]}


def labelled(ids, name, content, size, position=(0, 0), width=300, active=True):
    """A child object holding one label; answers the object and the label."""
    shown = label(ids(), content, size)
    entry = obj(ids, name, components=[rect(ids, (width, 50), position), shown])
    if not active:
        entry["active"] = False
    return entry, shown


def row(ids, upgrade, name, y):
    title_obj, title = labelled(ids, "Title", "", 34)
    description_obj, description = labelled(ids, "Description", "", 26, width=420)
    info_rect = rect(ids, (440, 120), (-170, 0))
    info = obj(ids, "InfoGroup", components=[info_rect, comp(ids, "platform.VerticalLayoutGroup", spacing=4)],
               children=[title_obj, description_obj])
    current_obj, current = labelled(ids, "CurrentStat", "0%", 30, (-60, 0), 110)
    next_obj, upcoming = labelled(ids, "NextStat", "0%", 30, (60, 0), 110)
    progress = obj(ids, "Progress", components=[rect(ids, (240, 60), (110, 0))], children=[current_obj, next_obj])
    complete_stat_obj, complete_stat = labelled(ids, "CompleteStat", "0%", 30, width=200)
    complete = obj(ids, "Complete", components=[rect(ids, (240, 60), (110, 0))], children=[complete_stat_obj],
                   active=False)
    icon_image = picture(ids, "Candy", raycastTarget=False)
    icon = obj(ids, "Icon", components=[rect(ids, (48, 48), (-50, 0)), icon_image])
    price_obj, price = labelled(ids, "Price", "0", 32, (25, 0), 100)
    button_image = picture(ids, "Orange_Btn")
    row_id = ids()
    contents_id = ids()
    button = comp(ids, "platform.Button", onClick=clicked(contents_id, "OnClick"))
    button_obj = obj(ids, "Button", components=[rect(ids, (180, 90), (320, 0)), button_image, button],
                     children=[icon, price_obj])
    contents = {"id": contents_id, "type": "PlayerUpgradeUIContents", "fields": {
        "InfoGroup": {"ref": info_rect["id"]}, "progress": {"ref": progress["id"]},
        "complete": {"ref": complete["id"]}, "title": {"ref": title["id"]},
        "description": {"ref": description["id"]}, "currentStatText": {"ref": current["id"]},
        "nextStatText": {"ref": upcoming["id"]}, "completeStatText": {"ref": complete_stat["id"]},
        "candyText": {"ref": price["id"]}, "button": {"ref": button["id"]},
        "buttonImg": {"ref": button_image["id"]}, "buttonIconImg": {"ref": icon_image["id"]},
        "upgradeType": upgrade}}
    entry = {"id": row_id, "name": name, "position": [0, 0, 0], "components": [
        rect(ids, (860, 150), (0, y)), picture(ids, "UI_Row_Bg"), contents],
        "children": [info, progress, complete, button_obj]}
    return entry, contents


def popup():
    """The candy-upgrade popup: title and its shadow, description, the candy balance, the close button
    and the rows in a column."""
    ids = Ids(0)
    title_obj, title = labelled(ids, "Title", "", 56, (0, 560), 700)
    shadow_obj, shadow = labelled(ids, "TitleShadow", "", 56, (4, 556), 700)
    description_obj, description = labelled(ids, "Description", "", 30, (0, 470), 760)
    candy_obj, candy = labelled(ids, "CandyText", "0", 40, (40, 0), 200)
    candy_bar = obj(ids, "Candy", components=[rect(ids, (300, 70), (0, 380))], children=[
        obj(ids, "Icon", components=[rect(ids, (60, 60), (-90, 0)), picture(ids, "Candy", raycastTarget=False)]),
        candy_obj])
    rows = [row(ids, upgrade, name, 0) for upgrade, name in ROWS]
    content_rect = rect(ids, (880, 660), (0, -60))
    content = obj(ids, "Content", components=[content_rect, comp(ids, "platform.VerticalLayoutGroup", spacing=16)],
                  children=[entry for entry, _ in rows])
    root_id = ids()
    ui_id = ids()
    window_id = ids()
    close = obj(ids, "CloseButton", components=[
        rect(ids, (100, 100), (420, 600)), picture(ids, "UI_Close_Btn"),
        comp(ids, "platform.Button", onClick=clicked(ui_id, "OnClickCancel"))])
    window = {"id": window_id, "name": "Window", "position": [0, 0, 0], "components": [
        rect(ids, (960, 1340)), picture(ids, "UI_Popup_Bg")],
        "children": [shadow_obj, title_obj, description_obj, candy_bar, content, close]}
    fields = {"uiTrf": {"ref": window_id}, "_titleText": {"ref": title["id"]},
              "_titleShadowText": {"ref": shadow["id"]}, "_descriptionText": {"ref": description["id"]},
              "content": {"ref": content_rect["id"]}, "candyText": {"ref": candy["id"]}}
    for (_, name), (_, contents) in zip(ROWS, rows):
        fields[name[0].lower() + name[1:]] = {"ref": contents["id"]}
    ui = {"id": ui_id, "type": "TALMERIX.UI.PlayerUpgrade.PlayerUpgradeUI", "fields": fields}
    return {"object": {"id": root_id, "name": "UI_PlayerUpgrade", "tag": "ObjectPool", "components": [
        rect(ids, (1080, 1920)), comp(ids, "platform.Canvas", sortingOrder=POPUP_SORTING_ORDER), ui,
        comp(ids, "platform.GraphicRaycaster")],
        "children": [window]}}


def mascot_manager(ids):
    return obj(ids, "DancingMascotManager", components=[comp(ids, "DancingMascotManager", dollStaffKey="MascotWorker")])


def pickup_spots(ids):
    spots = [obj(ids, "Spot%d" % (n + 1), position=spot) for n, spot in enumerate(AREA0_SPOTS)]
    return obj(ids, "RVCreatePoint", components=[
        comp(ids, "TALMERIX.Ads.RVCreatePoint", area0Points=[{"ref": spot["id"]} for spot in spots])],
        children=spots)


def holds_type(entries, kind):
    return any(any(c["type"] == kind for c in e.get("components", [])) or holds_type(e.get("children", []), kind)
               for e in entries)


def mascot_body():
    """The mascot's body: an agent that walks it and the staff body that dresses it and runs its arrivals."""
    return {"object": {"name": "MascotWorker", "tag": "ObjectPool", "layer": WORKER_LAYER, "components": [
        {"id": 2, "type": "platform.NavMeshAgent", "fields": {"speed": 2.5, "stoppingDistance": 0.5}},
        {"id": 3, "type": "TALMERIX.Component.Worker.WorkerStaff", "fields": {}}]}}


def mascot_model(stage):
    return {"object": {"name": "Mascot_Worker_st%d" % stage, "tag": "ObjectPool", "components": [
        {"id": 2, "type": "platform.Animator", "fields": {"controller": "Characters/Worker"}}], "children": [
        {"id": 10, "name": "Suit", "scale": [1.2, 1.6, 1.2], "components": [
            {"id": 11, "type": "platform.MeshFilter", "fields": {"mesh": "Capsule"}},
            {"id": 12, "type": "platform.MeshRenderer",
             "fields": {"materials": [{"colors": {"_Color": MASCOT_COLORS[stage - 1]}}]}}]}]}}


def open_effect():
    return {"object": {"name": "OpenEffect", "tag": "ObjectPool", "children": [
        {"id": 10, "name": "Burst", "components": [{"id": 11, "type": "platform.ParticleSystem"}]}]}}


def patch(scene_path):
    with open(scene_path, encoding="utf-8") as source:
        scene = json.load(source)
    scene["objects"] = keep_others(scene["objects"])
    hud = find(scene["objects"], "HUD")
    button = upgrade_button(Ids(FIRST_ID - 1))
    hud.setdefault("children", []).append(button)
    hub = next(c for c in hud["components"] if c["type"] == "TALMERIX.Component.UI.UIIndicator")
    hub.setdefault("fields", {})["upgradePopUp"] = {"ref": button["id"]}
    ids = Ids(FIRST_ID + 99)
    scene["objects"].append(mascot_manager(ids))
    if not holds_type(scene["objects"], "TALMERIX.Ads.RVCreatePoint"):
        scene["objects"].append(pickup_spots(ids))
    write(scene_path, scene)


if __name__ == "__main__":
    for stage in sys.argv[1:]:
        patch("Scenes/%s.json" % stage)
    write("Resources/Pools/UI/UI_PlayerUpgrade.json", popup())
    write("Resources/Pools/Obj/MascotWorker.json", mascot_body())
    write("Resources/Pools/Obj/OpenEffect.json", open_effect())
    for number in range(1, STAGES + 1):
        write("Resources/Pools/Skins_Worker/Mascot_Worker_st%d.json" % number, mascot_model(number))
    add_sprites("Resources/Pools/Sprites/Global/sprites.json", ["Candy", "Candy_Gray"])
    add_sprites("Resources/UI/HUD/sprites.json", HUD_PICTURES, compact=True)
