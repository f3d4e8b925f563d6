#!/usr/bin/env python3
"""Writes the pay pads and the chain's scene objects of a stage into its scene (ids 10000 to 14999 of the
file are theirs): a pad for every key of the stage's trigger table (facility pads two levels under their
facility, area pads in their area set; tools/workers.py puts the worker pads under their worker slots), the "End" marker, the
areas with their open and closed objects, centre points and level gates, a show-or-hide switch and the
header's star gauge. Also the pads' sprites, the flying star "MoveStar" and the level-up popup "UI_LevelUp".
Run from assets/ after tools/facilities.py: python3 tools/pads.py Stage1"""
import csv
import json
import os
import sys

import facilities
from facilities import FACILITY_KEYS, PLAYER_TRIGGER_LAYER, comp, obj

TRIGGER_TYPES = ["None", "_Unlock", "_Lv1", "_Lv2", "_Staff", "Worker_Unlock", "Worker_Lv1", "Worker_Lv2",
                 "Worker_Lv3", "Area01_Unlock", "Area02_Unlock", "Area03_Unlock", "End"]
WORK_TYPES = ["None", "Staff", "Clean", "Repair", "Delivery", "Serve"]
FIRST_ID = 10000
LAST_ID = 14999
WUI = "TALMERIX.Component.GameObjects.WUI."
KIND = {"_Unlock": WUI + "UnlockMoneyTrigger", "_Lv1": WUI + "UpgradeMoneyTrigger",
        "_Lv2": WUI + "UpgradeMoneyTrigger", "_Staff": WUI + "StaffTrigger", "End": WUI + "UnlockMoneyTrigger"}
# Where a facility's pads lie: to its left and front, clear of its service pad and the way to it; a level
# pad takes the unlock pad's place once that is paid.
FACILITY_PAD_AT = {"_Unlock": (-4, 0, -3.5), "_Staff": (-4, 0, -1.5), "_Lv1": (-4, 0, -3.5),
                   "_Lv2": (-4, 0, -3.5)}
AREAS_AT = (0, 0, 44)
PAD_SIZE = 1.5
# The level-up popup's drawing order over the HUD, and where its continue and ads buttons sit.
LEVEL_UP_SORTING = 40
CONTINUE_AT = (0, -330)
ADS_AT = (0, -460)


class Ids:
    """Ids of a generator's range (this one's unless told), one after the other; running out of the range is
    an error."""
    def __init__(self, first=FIRST_ID, last=LAST_ID):
        self.next = first - 1
        self.last = last

    def __call__(self):
        self.next += 1
        if self.next > self.last:
            raise SystemExit(f"ran out of the ids up to {self.last}")
        return self.next


def rect(ids, size, at=None):
    if at is None:
        return comp(ids, "platform.RectTransform", sizeDelta=list(size))
    return comp(ids, "platform.RectTransform", sizeDelta=list(size), anchoredPosition=list(at))


def pad(ids, name, kind, trigger_type, position, picture="UI/Trigger/Pad"):
    """A pad on the ground: its volume, its picture, fill gauge, coin icon and price."""
    picture_image = comp(ids, "platform.Image", sprite=picture)
    gauge = comp(ids, "platform.Image", fillAmount=0)
    icon = comp(ids, "platform.Image")
    price = comp(ids, "platform.TextMeshProUGUI", text="0", fontSize=1)
    flat = [90, 0, 0]
    trigger = comp(ids, kind, _greenGaugeImage={"ref": gauge["id"]}, _TriggerImage={"ref": picture_image["id"]},
                   _MoneyIcon={"ref": icon["id"]}, _text={"ref": price["id"]},
                   TriggerType=TRIGGER_TYPES.index(trigger_type))
    return obj(ids, name, position=position, layer=PLAYER_TRIGGER_LAYER, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[PAD_SIZE, 1, PAD_SIZE], center=[0, 0.5, 0]),
        trigger], children=[
        obj(ids, "Picture", position=(0, 0.02, 0), rotation=flat, components=[rect(ids, (PAD_SIZE, PAD_SIZE)),
                                                                              picture_image]),
        obj(ids, "Gauge", position=(0, 0.03, 0), rotation=flat, components=[rect(ids, (PAD_SIZE, 0.2)), gauge]),
        obj(ids, "MoneyIcon", position=(-0.4, 0.04, -0.5), rotation=flat, components=[rect(ids, (0.3, 0.3)), icon]),
        obj(ids, "Price", position=(0.2, 0.04, -0.5), rotation=flat, components=[rect(ids, (0.8, 0.3)), price])])


def split_key(key):
    """(facility, type) of a facility key such as GoodsShop_01_Unlock, else None."""
    for facility in sorted(FACILITY_KEYS, key=len, reverse=True):
        if key.startswith(facility) and key[len(facility):] in FACILITY_PAD_AT:
            return facility, key[len(facility):]
    return None


def split_worker_key(key):
    """(work type, worker number, type) of a worker key such as Clean01Worker_Unlock, else None."""
    for work in WORK_TYPES[1:]:
        if key.startswith(work + "0") and key[len(work) + 2:] in TRIGGER_TYPES[5:9]:
            return work, int(key[len(work) + 1]), key[len(work) + 2:]
    return None


def read_rows(stage):
    with open(f"StreamingAssets/StageData/{stage}_TriggerInfo.csv", encoding="utf-8") as table:
        return list(csv.DictReader(table))


def level_reaching(rows, points):
    """The star level at which the stage's points reach `points`: one more than the last level that ends at
    or below them."""
    level = 1
    for row in rows:
        if int(row["Level"]) > 0 and int(row["MaxStarPoint"]) <= points:
            level = max(level, int(row["Level"]) + 1)
    return level


def facility_pads(ids, rows, facilities):
    groups = {}
    for row in rows:
        parts = split_key(row["TriggerKey"])
        if not parts:
            continue
        facility, trigger_type = parts
        if facility not in facilities:
            raise SystemExit(f"pads.py: the scene has no facility {facility} for {row['TriggerKey']}")
        if facility not in groups:
            groups[facility] = obj(ids, "Triggers")
            groups[facility]["children"] = []
        group = groups[facility]
        group["children"].append(pad(ids, row["TriggerKey"], KIND[trigger_type], trigger_type,
                                     FACILITY_PAD_AT[trigger_type]))
    office = groups.get("TicketOffice")
    if office:
        # A rope before the ticket office, taken away once the office is built.
        office["children"].append(obj(ids, "EntranceRope", position=(0, 0, -2.5), components=[
            comp(ids, "platform.MeshRenderer"),
            comp(ids, "TALMERIX.Azurel.ObjToggleController", FacilityKey=0, type=1, OffOn=False)]))
    for facility, group in groups.items():
        facilities[facility].setdefault("children", []).append(group)


def areas(ids, rows):
    sets = []
    for index, name in enumerate(("Area01_Unlock", "Area02_Unlock", "Area03_Unlock")):
        row = next((r for r in rows if r["TriggerKey"] == name), None)
        if row is None:
            continue
        area_pad = pad(ids, name, "TALMERIX.AreaUnlockTrigger", name, (0, 0, -4), picture="UI/Trigger/Area_Unlock")
        opened = obj(ids, "Open", active=False, components=[comp(ids, "platform.MeshRenderer")])
        closed = obj(ids, "Closed", components=[comp(ids, "platform.MeshRenderer")])
        center = obj(ids, "Center", position=(0, 0, 4))
        view = obj(ids, "LockView", position=(0, 8, -12), rotation=[35, 0, 0])
        label = comp(ids, "platform.TextMeshProUGUI", text="0", fontSize=1)
        gate = obj(ids, "Lock", position=(0, 0, -4), components=[
            comp(ids, "TALMERIX.Azurel.LockTrigger", _facilityKey=0, _triggerType=TRIGGER_TYPES.index(name),
                 _unlocklevel=level_reaching(rows, int(row["LimitStarPoint"])), _viewPoint={"ref": view["id"]},
                 textHead={"ref": label["id"]})], children=[
            obj(ids, "Level", position=(0, 1.5, 0), components=[rect(ids, (1, 0.5)), label])])
        area_set = comp(ids, "TALMERIX.AreaSet", Area=index + 1, centerPos={"ref": center["id"]},
                        areaObj={"ref": opened["id"]}, areaOffObj={"ref": closed["id"]},
                        areaTrigger={"ref": area_pad["components"][1]["id"]})
        sets.append(obj(ids, name.replace("_Unlock", ""), position=(-15 + 15 * index, 0, 0), components=[area_set],
                        children=[opened, closed, center, view, gate, area_pad]))
    return obj(ids, "Areas", position=AREAS_AT, components=[comp(ids, "TALMERIX.AreaManager")], children=sets)


def chain(ids, rows):
    """The roots the chain adds: the areas and the "End" marker."""
    roots = [areas(ids, rows)]
    if any(row["TriggerKey"] == "End" for row in rows):
        roots.append(obj(ids, "Chain", children=[pad(ids, "End", KIND["End"], "End", (0, -10, 0))]))
    return roots


def header_gauge(ids):
    """The star gauge of the header: texts, the two bars and the star icon the stars fly to."""
    def label(name, at, text=""):
        text_comp = comp(ids, "platform.TextMeshProUGUI", text=text, fontSize=28)
        return obj(ids, name, position=at, components=[rect(ids, (120, 40)), text_comp]), text_comp
    behind = comp(ids, "platform.Image", fillAmount=0)
    front = comp(ids, "platform.Image", fillAmount=0)
    points, points_text = label("Points", (-60, -30, 0))
    threshold, threshold_text = label("Threshold", (60, -30, 0))
    slide, slide_text = label("Max", (0, -30, 0))
    level, level_text = label("Level", (-170, 0, 0), "1")
    star = obj(ids, "Star", position=(-170, 0, 0), components=[rect(ids, (64, 64)), comp(ids, "platform.Image")])
    status = comp(ids, "TALMERIX.Status", _currentexp_txt={"ref": points_text["id"]},
                  _maxexp_txt={"ref": threshold_text["id"]}, _slide_txt={"ref": slide_text["id"]},
                  _frontbar={"ref": front["id"]}, _behindbar={"ref": behind["id"]},
                  _StarLevel={"ref": level_text["id"]}, _starLoc={"ref": star["id"]})
    return obj(ids, "Status", components=[
        comp(ids, "platform.RectTransform", sizeDelta=[300, 60], anchoredPosition=[0, 880]), status], children=[
        obj(ids, "BehindBar", components=[rect(ids, (240, 24)), behind]),
        obj(ids, "FrontBar", components=[rect(ids, (240, 24)), front]), points, threshold, slide, level, star])


def templates():
    """The flying star and the level-up popup with its three buttons."""
    write("Resources/Pools/UI/MoveStar.json", {"object": {"name": "MoveStar", "tag": "ObjectPool", "components": [
        {"id": 2, "type": "platform.RectTransform", "fields": {"sizeDelta": [48, 48]}},
        {"id": 3, "type": "platform.Image"}]}})
    ids = Ids()
    ids.next = 1

    def text(name, content=""):
        label = comp(ids, "platform.TextMeshProUGUI", text=content, fontSize=36)
        return obj(ids, name, components=[rect(ids, (300, 60)), label]), label

    def image(name, size=(96, 96)):
        picture = comp(ids, "platform.Image")
        return obj(ids, name, components=[rect(ids, size), picture]), picture

    level, level_text = text("Level")
    money, money_text = text("MoneyReward")
    candy, candy_text = text("CandyReward")
    price, price_text = text("PassTicketCost")
    label, label_text = text("ContinueText")
    title, title_text = text("Title")
    coming_soon, coming_soon_text = text("ComingSoon")
    money_label, money_label_text = text("MoneyRewardLabel")
    candy_label, candy_label_text = text("CandyRewardLabel")
    free_label, free_label_text = text("FreeButtonText")
    next_attraction, next_image = image("NextAttraction", (300, 200))
    money_icon, money_image = image("MoneyIcon")
    candy_icon, candy_image = image("CandyIcon")
    pass_icon, pass_icon_image = image("PassTicketIcon")
    popup_id = ids()
    popup = {"id": ids(), "type": "TALMERIX.Azurel.LevelUp", "fields": {}}
    pass_image = comp(ids, "platform.Image")
    pass_button = obj(ids, "PassButton", components=[rect(ids, (260, 100)), pass_image, comp(
        ids, "platform.Button", onClick={"listeners": [{"target": {"ref": popup["id"]}, "method": "Pass_Click"}]})],
        children=[price, pass_icon])
    continue_button_comp = comp(ids, "platform.Button", onClick={
        "listeners": [{"target": {"ref": popup["id"]}, "method": "CountinueButton_click"}]})
    # The two buttons under the rewards sit one above the other, clear of the pass button, so a finger finds
    # each.
    continue_button = obj(ids, "ContinueButton", components=[
        rect(ids, (260, 100), CONTINUE_AT), comp(ids, "platform.Image"), continue_button_comp], children=[label])
    ads_button_comp = comp(ids, "platform.Button", onClick={
        "listeners": [{"target": {"ref": popup["id"]}, "method": "AD_Click"}]})
    ads_button = obj(ids, "AdsButton", components=[
        rect(ids, (260, 100), ADS_AT), comp(ids, "platform.Image"), ads_button_comp], children=[free_label])
    reward_texts = obj(ids, "RewardTexts", children=[money_label, money, candy_label, candy])
    reward = obj(ids, "Reward", children=[money_icon, candy_icon, pass_button])
    popup["fields"] = {
        "_countinueButton": {"ref": continue_button["id"]}, "_level_txt": {"ref": level_text["id"]},
        "_moneyRewardText": {"ref": money_text["id"]}, "_candyRewardText": {"ref": candy_text["id"]},
        "passTicketText": {"ref": price_text["id"]}, "_continueText": {"ref": label_text["id"]},
        "nextAttractionImg": {"ref": next_image["id"]}, "moneyimg": {"ref": money_image["id"]},
        "candyImg": {"ref": candy_image["id"]}, "passTicketBTNImg": {"ref": pass_image["id"]},
        "passTicketIconImg": {"ref": pass_icon_image["id"]}, "RewardTextObject": {"ref": reward_texts["id"]},
        "RewardObject": {"ref": reward["id"]}, "continueButton": {"ref": continue_button_comp["id"]},
        "_adsButton": {"ref": ads_button["id"]}, "adsButton": {"ref": ads_button_comp["id"]},
        "_levelupText": {"ref": title_text["id"]}, "_comingSoon": {"ref": coming_soon_text["id"]},
        "_reward_1": {"ref": money_label_text["id"]}, "_reward_2": {"ref": candy_label_text["id"]},
        "_freeButtonText": {"ref": free_label_text["id"]}}
    write("Resources/Pools/UI/UI_LevelUp.json", {"object": {
        "id": popup_id, "name": "UI_LevelUp", "tag": "ObjectPool", "components": [
            {"id": ids(), "type": "platform.RectTransform", "fields": {"sizeDelta": [900, 1200]}}, popup,
            # Its own canvas over the HUD, which takes the player's taps.
            {"id": ids(), "type": "platform.Canvas", "fields": {"sortingOrder": LEVEL_UP_SORTING}},
            {"id": ids(), "type": "platform.GraphicRaycaster"}],
        "children": [title, level, next_attraction, coming_soon, reward_texts, reward, continue_button,
                     ads_button]}})


def without_own_ids(entries, first=FIRST_ID, last=LAST_ID):
    """`entries` without the objects of the ids `first` to `last` (and what hangs under them)."""
    kept = []
    for entry in entries:
        if first <= entry["id"] <= last:
            continue
        if "children" in entry:
            entry["children"] = without_own_ids(entry["children"], first, last)
            if not entry["children"]:
                del entry["children"]
        kept.append(entry)
    return kept


def facility_objects(objects):
    found = {}
    for root in objects:
        if root["name"] == "Facilities":
            for child in root.get("children", []):
                found[child["name"]] = child
    return found


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = without_own_ids(scene["objects"])
    rows = read_rows(stage)
    ids = Ids()
    facility_pads(ids, rows, facility_objects(objects))
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects[at:at] = chain(ids, rows)
    hud = next(o for o in objects if o["name"] == "HUD")
    hud.setdefault("children", []).append(header_gauge(ids))
    scene["objects"] = objects
    write(path, scene)
    return rows


def write(path, content, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    facilities.write(path, content, indent)


def sprites(rows):
    # The stages' money icons are pooled per stage (hud_hub.py); the level-up popup of the last stage's last
    # level names the icon of the stage after it.
    wanted = ["Icon_CostMoney"] + [f"NextAttraction_Level{n}" for n in range(1, 8)] + ["UI_Money_Icon_st8"]
    for row in rows:
        parts = split_key(row["TriggerKey"])
        if parts:
            wanted.append(parts[0] + {"_Unlock": "_Unlock", "_Staff": "_Staff"}.get(parts[1], "_Upgrade"))
        worker = split_worker_key(row["TriggerKey"])
        if worker:
            wanted.append(worker[0] + ("Worker_Unlock" if worker[2] == "Worker_Unlock" else "Worker_Upgrade"))
    facilities.list_global_sprites(wanted)
    write("Resources/UI/Trigger/sprites.json", {"sprites": [
        {"name": "Pad", "size": [256, 256]}, {"name": "Area_Unlock", "size": [256, 256]}]})


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        sprites(patch_scene(stage_name))
    templates()
