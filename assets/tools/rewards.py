#!/usr/bin/env python3
"""Writes the rewarded offers of a stage into its scene (ids 35000 to 36999 of the file are theirs): the
spawn registry of rewarded pickups with its timers and the spawn points of the first area and of area 1,
the HUD's side panel, the main plaza's world canvas with its trigger volume, and the ad placements'
controller. Also the pickup template "RV_Item", the confirm popup "UI_RVPopUp" and their sprites.
Run from assets/ after the other generators: python3 tools/rewards.py Stage1"""
import json
import sys

import facilities
import pads
import upgrades
from facilities import PLAYER_TRIGGER_LAYER, comp, obj

FIRST_ID = 35000
LAST_ID = 36999
UI_LAYER = 5
STAGES = 7
# The side panel's component and the Main Camera's camera, which other objects refer to by id.
SIDE_RV_ID = 35001
MAIN_CAMERA_ID = 11
# Free ground of the first area, clear of the pads and the ways to them, and of area 1.
AREA0_POINTS = [(6, 0, -8), (-6, 0, -8), (9, 0, 6)]
AREA1_POINTS = [(-15, 0, 40), (-11, 0, 47)]
PLAZA_AT = (-8, 0, -14)
RIDES = ["KickScooter", "Segway", "Broom"]
MONEY_LOOKS = ["Money", "Money2"]


def Ids(first):
    """Ids of this generator's range from `first`, one after the other."""
    return pads.Ids(first, LAST_ID)


def rect(ids, size, **fields):
    return comp(ids, "platform.RectTransform", sizeDelta=list(size), **fields)


def label(ids, name, text="", size=(200, 50)):
    text_comp = comp(ids, "platform.TextMeshProUGUI", text=text, fontSize=30)
    return obj(ids, name, components=[rect(ids, size), text_comp]), text_comp


def picture(ids, name, size=(96, 96)):
    image = comp(ids, "platform.Image")
    return obj(ids, name, components=[rect(ids, size), image]), image


def button(ids, name, target, method, size=(260, 100), children=(), layer=None, at=None):
    image = comp(ids, "platform.Image")
    press = comp(ids, "platform.Button", onClick={"listeners": [{"target": {"ref": target}, "method": method}]})
    extra = {"layer": layer} if layer is not None else {}
    placed = rect(ids, size, **({"anchoredPosition": list(at)} if at is not None else {}))
    return obj(ids, name, components=[placed, image, press], children=children, **extra), image, press


def spawn_points(ids):
    def points(name, at):
        return obj(ids, name, children=[obj(ids, f"{name}_{n}", position=p) for n, p in enumerate(at)])
    area0 = points("Area0Points", AREA0_POINTS)
    area1 = points("Area1Points", AREA1_POINTS)
    registry = comp(ids, "TALMERIX.Ads.RVCreatePoint",
                    area0Points=[{"ref": p["id"]} for p in area0["children"]],
                    area1Points=[{"ref": p["id"]} for p in area1["children"]], area2Points=[], area3Points=[])
    return obj(ids, "RewardPoints", components=[
        registry, comp(ids, "MoneyObjectRVTimer"), comp(ids, "SpeedObjectRVTimer"),
        comp(ids, "BrightDataObjectRVTimer"), comp(ids, "MascotObjectRVTimer")], children=[area0, area1])


def side_panel(ids):
    """The side panel at the right edge of the HUD, hidden to the right until it slides in."""
    cost, cost_text = label(ids, "CostText", "0", (120, 50))
    icon, icon_image = picture(ids, "Icon", (80, 80))
    gauge_obj, gauge_image = picture(ids, "Gauge", (180, 16))
    gauge_image["fields"]["fillAmount"] = 0
    press = comp(ids, "platform.Button", onClick={"listeners": [{"target": {"ref": SIDE_RV_ID}, "method": "OnClick"}]})
    panel_rect = rect(ids, (220, 140), anchorMin=[1, 0.5], anchorMax=[1, 0.5], anchoredPosition=[265, 200])
    side = {"id": SIDE_RV_ID, "type": "SideRVUI", "fields": {
        "costText": {"ref": cost_text["id"]}, "panel": {"ref": panel_rect["id"]},
        "iconImage": {"ref": icon_image["id"]}, "duration": 0.5}}
    gauge = comp(ids, "TALMERIX.Gauge", _gaugeImage={"ref": gauge_image["id"]})
    return obj(ids, "SideRV", components=[panel_rect, comp(ids, "platform.Image"), press, side, gauge],
               children=[icon, cost, gauge_obj])


def plaza(ids):
    """The plaza's canvas (world space, turned 45 degrees about x and y, shrunk to nothing until the
    avatar walks in) over its trigger volume."""
    root_id = ids()
    handler_id = ids()
    trigger_id = ids()
    price, price_text = label(ids, "PassTicketCost", "0", (120, 50))
    ticket_icon, ticket_icon_image = picture(ids, "PassTicketIcon", (60, 60))
    video, _, _ = button(ids, "ADBTN", handler_id, "OnClickBuffButton", layer=UI_LAYER)
    ticket, ticket_image, _ = button(ids, "PassTicketBTN", handler_id, "OnClickPassticketButton",
                                     children=[price, ticket_icon], layer=UI_LAYER)
    video["position"] = [-140, 0, 0]
    ticket["position"] = [140, 0, 0]
    canvas = comp(ids, "platform.Canvas", renderMode=2, worldCamera={"ref": MAIN_CAMERA_ID})
    canvas["enabled"] = False
    canvas_obj = obj(ids, "PlazaCanvas", position=(0, 3, 0), rotation=[45, 45, 0], scale=[0, 0, 0],
                     layer=UI_LAYER, components=[
                         rect(ids, (600, 300)), canvas, comp(ids, "platform.GraphicRaycaster"),
                         {"id": handler_id, "type": "MainPlaceRVHandler", "fields": {
                             "controller": {"ref": trigger_id}, "canvas": {"ref": canvas["id"]},
                             "passTicketText": {"ref": price_text["id"]},
                             "passTicketBTNImg": {"ref": ticket_image["id"]},
                             "passTicketIconImg": {"ref": ticket_icon_image["id"]}}}],
                     children=[video, ticket])
    volume = obj(ids, "PlazaVolume", layer=PLAYER_TRIGGER_LAYER, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[4, 2, 4], center=[0, 1, 0]),
        {"id": trigger_id, "type": "MainPlaceTriggerController", "fields": {
            "RVHandler": {"ref": handler_id}, "rvCanvas": {"ref": canvas["id"]}}}])
    return {"id": root_id, "name": "MainPlace", "position": list(PLAZA_AT), "components": [
        comp(ids, "MainPlaceRv", handler={"ref": handler_id}, trigger={"ref": trigger_id}),
        comp(ids, "TALMERIX.AdBuff")], "children": [volume, canvas_obj]}


def ad_placements(ids):
    return obj(ids, "InterstitialAd", components=[comp(ids, "TALMERIX.Ads.InterstitialAd")])


def pickup_template():
    """The pooled pickup: its volume and the four model sets, with one banknote material per stage."""
    ids = Ids(2)

    def models(parent, names, banknotes=False, colours=None):
        children = []
        for index, name in enumerate(names):
            parts = [comp(ids, "platform.MeshRenderer", materials=[
                {"name": name + "_Body", "shader": "HybridToon/Lit", "colors": {"_Color": [0.9, 0.9, 0.9, 1]}},
                {"name": name + "_Note", "shader": "HybridToon/Lit", "colors": {"_Color": [0.4, 0.8, 0.4, 1]}}])] \
                if banknotes else []
            if colours:
                parts = [comp(ids, "platform.MeshFilter", mesh="Capsule"),
                         comp(ids, "platform.MeshRenderer", materials=[{"colors": {"_Color": colours[index]}}])]
            children.append(obj(ids, name, components=parts, active=False))
        return obj(ids, parent, children=children)
    rides = models("Rides", RIDES)
    money = models("Moneys", MONEY_LOOKS, banknotes=True)
    # The mascot waiting in the pickup is a doll of the stage's mascot, in its suit's colour.
    mascots = models("Mascots", [f"Mascot{n}" for n in range(1, STAGES + 1)], colours=upgrades.MASCOT_COLORS)
    bright = models("BrightData", ["ticketbox"])
    notes = [{"name": f"stageDollar_st{n}", "shader": "HybridToon/Lit",
              "colors": {"_Color": facilities.money_colour(n)}} for n in range(1, STAGES + 1)]
    item = comp(ids, "RVItem", rideModelingParent={"ref": rides["id"]}, moneyModelingParent={"ref": money["id"]},
                dollStaffModelingParent={"ref": mascots["id"]}, brightDataModelingParent={"ref": bright["id"]},
                stageDollar=notes)
    pads.write("Resources/Pools/Obj/RV_Item.json", {"object": {
        "id": 1, "name": "RV_Item", "tag": "ObjectPool", "layer": PLAYER_TRIGGER_LAYER, "components": [
            comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.5, 1, 1.5], center=[0, 0.5, 0]), item],
        "children": [rides, money, mascots, bright]}})


def popup_template():
    """The reward confirm popup: its three content groups, the video, pass-ticket and cancel buttons and
    the free variant's button."""
    ids = Ids(2)
    popup_id = ids()
    title, title_text = label(ids, "Title", size=(600, 70))
    shadow, shadow_text = label(ids, "TitleShadow", size=(600, 70))
    icon, icon_image = picture(ids, "RvIcon", (200, 200))
    duration, duration_image = picture(ids, "Duration", (100, 60))

    def group(name, first, second):
        a, a_text = label(ids, first, size=(500, 50))
        b, b_text = label(ids, second, size=(300, 60))
        return obj(ids, name, components=[rect(ids, (600, 140))], children=[a, b]), a_text, b_text
    money, money_description, money_value = group("MoneyGroup", "MoneyDescription", "MoneyValue")
    speed, speed_description, speed_value = group("SpeedGroup", "SpeedDescription", "SpeedValue")
    doll, doll_description, doll_count = group("DollGroup", "DollDescription", "DollRewardCount")
    confirm_label, confirm_text = label(ids, "ConfirmText")
    ticket_price, ticket_text = label(ids, "PassTicketCost", "0", (120, 50))
    ticket_icon, ticket_icon_image = picture(ids, "PassTicketIcon", (60, 60))
    # The video and pass-ticket buttons side by side; the cancel button in the frame's top right corner closes
    # the paid and the free offer alike.
    video, _, video_press = button(ids, "ConfirmBTN", popup_id, "Confirm", children=[confirm_label],
                                   at=(-150, 0))
    ticket, ticket_image, ticket_press = button(ids, "PassTicketBTN", popup_id, "ConfirmPassTicket",
                                                children=[ticket_price, ticket_icon], at=(150, 0))
    cancel, _, cancel_press = button(ids, "CancelBTN", popup_id, "Cancel", (100, 100), at=(380, 430))
    free, _, _ = button(ids, "FreeBTN", popup_id, "FreeConfirm")
    origin = obj(ids, "OriginButtons", components=[rect(ids, (800, 120))], children=[video, ticket])
    free_group = obj(ids, "FreeButtons", components=[rect(ids, (800, 120))], children=[free], active=False)
    frame, frame_image = picture(ids, "Frame", (900, 1000))
    popup_part = obj(ids, "PopUp", components=[rect(ids, (900, 1000))], children=[
        frame, title, shadow, icon, duration, money, speed, doll, origin, free_group, cancel])
    fields = {
        "_popUpTrf": {"ref": popup_part["id"]}, "_moneyTrf": {"ref": money["id"]},
        "_speedTrf": {"ref": speed["id"]}, "_dollTrf": {"ref": doll["id"]},
        "_frameImg": {"ref": frame_image["id"]}, "_durationImg": {"ref": duration_image["id"]},
        "_titleTxt": {"ref": title_text["id"]}, "_titleShadowTxt": {"ref": shadow_text["id"]},
        "_moneyDescriptionText": {"ref": money_description["id"]}, "_moneyValueText": {"ref": money_value["id"]},
        "_speedDescriptionText": {"ref": speed_description["id"]}, "_speedValueText": {"ref": speed_value["id"]},
        "_dollDescriptionText": {"ref": doll_description["id"]}, "_dollRewardCountText": {"ref": doll_count["id"]},
        "_confirmBTN": {"ref": video_press["id"]}, "_confirmText": {"ref": confirm_text["id"]},
        "_passticketBTN": {"ref": ticket_press["id"]}, "_passticketText": {"ref": ticket_text["id"]},
        "_passticketBTNImg": {"ref": ticket_image["id"]}, "_passticketIconImg": {"ref": ticket_icon_image["id"]},
        "_rvIconImage": {"ref": icon_image["id"]}, "_cancelBTN": {"ref": cancel_press["id"]},
        "_originButtonGroup": {"ref": origin["id"]}, "_freeButtonGroup": {"ref": free_group["id"]}}
    pads.write("Resources/Pools/UI/UI_RVPopUp.json", {"object": {
        "id": 1, "name": "UI_RVPopUp", "tag": "ObjectPool", "components": [
            {"id": ids(), "type": "platform.RectTransform", "fields": {"sizeDelta": [1080, 1920]}},
            {"id": popup_id, "type": "TALMERIX.Component.UI.ConfirmUI", "fields": fields},
            comp(ids, "platform.Canvas", sortingOrder=upgrades.POPUP_SORTING_ORDER),
            comp(ids, "platform.GraphicRaycaster")],
        "children": [popup_part]}})


def popup_view_template():
    """The idle-interstitial schedule's reward popup: the framework's sample popup with the game's view and
    five content variants, one of which shows at a time."""
    with open("Resources/DISWPSampleView.json", encoding="utf-8") as sample_file:
        view = json.load(sample_file)
    root = view["object"]
    root["name"] = "DISWPJubiloraView"
    ids = Ids(1000)
    captions = ["Thanks for playing!", "A gift from the park!", "Coins for your next ride!",
                "The mascot says hello!", "Keep the park growing!"]
    contents = [obj(ids, f"Content{n}", position=(0, 250, 0), active=n == 0, components=[rect(ids, (800, 80)),
                comp(ids, "platform.TextMeshProUGUI", text=caption, fontSize=36)])
                for n, caption in enumerate(captions)]
    for component in root["components"]:
        if component["type"].endswith(".DISWPSampleView"):
            component["type"] = "TALMERIX.Verdel.DIIS.DIISView"
            component["fields"]["_goContents"] = [{"ref": c["id"]} for c in contents]
    frame = next(child for child in root["children"] if child["name"] == "Frame")
    frame["children"] = [c for c in frame["children"] if c["name"] != "Contents"]
    frame["children"].append(obj(ids, "Contents", children=contents))
    pads.write("Resources/DISWPJubiloraView.json", view, indent=2)


def sprites():
    icons = [f"RV_{look}_st{n}" for look in MONEY_LOOKS for n in range(1, STAGES + 1)]
    icons += [f"RV_{ride}" for ride in RIDES] + [f"RV_Mascot{n}" for n in range(1, STAGES + 1)]
    facilities.list_global_sprites(["Rv_Popup_Bg_Sky", "Rv_Popup_Bg_Blue", "Candy_2"] + icons)


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = pads.without_own_ids(scene["objects"], FIRST_ID, LAST_ID)
    ids = Ids(FIRST_ID)
    ids.next = SIDE_RV_ID
    hud = next(o for o in objects if o["name"] == "HUD")
    hud.setdefault("children", []).append(side_panel(ids))
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects[at:at] = [spawn_points(ids), plaza(ids), ad_placements(ids)]
    scene["objects"] = objects
    pads.write(path, scene)


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
    pickup_template()
    popup_template()
    popup_view_template()
    sprites()
