#!/usr/bin/env python3
"""Writes the pooled facility upgrade popup "UI_FacilityUpgrade": the level line, the title and one card per
model variant of a level, in variant order (the last one the premium variant), each with its selection
mark, preview picture and button, coin box with the income, star points, confirm button with its video mark
and, on the premium card, the pass-ticket button. Also lists the sprites it takes by name: the coin boxes
"UpgradeSelect_Coin_Box_Purple" and "UpgradeSelect_Coin_Box_Blue", and in each stage's sprite folder the
preview "UpgradeSelect_{Key}_Lv0{level}_{variant}" of every variant of every level with variants of the
facilities on that stage's facility table. Writes no scene objects.
Run from assets/ after the other generators: python3 tools/facility_upgrade.py"""
import csv

from facilities import Ids, comp, obj, variant_count, write
from hud_hub import add_sprites
from upgrades import clicked, labelled, picture, rect

STAGES = 7
MAX_VARIANTS = variant_count(1)
PREMIUM_VARIANT = MAX_VARIANTS - 1
NORMAL, PREMIUM = 0, 2
# Over the HUD (10), the floating amounts (20) and the candy-upgrade popup (30).
POPUP_SORTING_ORDER = 35
CARD_SIZE = (300, 760)
CARD_GAP = 320
HUD_PICTURES = ["UpgradeSelect_Card_Select", "UpgradeSelect_Star", "UpgradeSelect_Confirm_Btn"]
COIN_BOXES = ["UpgradeSelect_Coin_Box_Purple", "UpgradeSelect_Coin_Box_Blue"]


def button(ids, name, card_id, method, size, position, children=(), sprite=None):
    """A pressable picture calling `method` on the card; answers the object, its image and its button."""
    image = picture(ids, sprite) if sprite else comp(ids, "platform.Image")
    press = comp(ids, "platform.Button", onClick=clicked(card_id, method))
    entry = obj(ids, name, components=[rect(ids, size, position), image, press], children=children)
    return entry, image, press


def card(ids, variant):
    """One card; answers the object, its card component, its selection mark and its buttons."""
    card_id = ids()
    contents_id = ids()
    premium = variant == PREMIUM_VARIANT
    mark = picture(ids, "UpgradeSelect_Card_Select", raycastTarget=False)
    mark_obj = obj(ids, "SelectMark", components=[rect(ids, (CARD_SIZE[0] + 16, CARD_SIZE[1] + 16)), mark],
                   active=False)
    preview_obj, preview_image, preview_press = button(ids, "Preview", contents_id, "OnclickPreviewButton",
                                                       (260, 260), (0, 220))
    income_obj, income = labelled(ids, "IncreasedMoney", "0", 36, width=240)
    coin_image = comp(ids, "platform.Image")
    coin = obj(ids, "CoinBox", components=[rect(ids, (260, 80), (0, 40)), coin_image], children=[income_obj])
    star_obj, star = labelled(ids, "StarPoint", "0", 32, (30, 0), 160)
    stars = obj(ids, "Stars", components=[rect(ids, (260, 60), (0, -60))], children=[
        obj(ids, "Icon", components=[rect(ids, (50, 50), (-70, 0)),
                                     picture(ids, "UpgradeSelect_Star", raycastTarget=False)]), star_obj])
    confirm_label_obj, confirm_label = labelled(ids, "Text", "", 30, width=200)
    ad_image = picture(ids, "AD_Icon", raycastTarget=False)
    ad_obj = obj(ids, "AdIcon", components=[rect(ids, (50, 50), (-100, 0)), ad_image], active=premium)
    confirm_obj, _, confirm_press = button(ids, "ConfirmButton", contents_id, "OnclickConfirmButton",
                                           (260, 90), (0, -190), [confirm_label_obj, ad_obj],
                                           "UpgradeSelect_Confirm_Btn")
    children = [mark_obj, preview_obj, coin, stars, confirm_obj]
    presses = [preview_press, confirm_press]
    fields = {"previewImage": {"ref": preview_image["id"]}, "moneyImage": {"ref": coin_image["id"]},
              "increasedMoneyText": {"ref": income["id"]}, "starPointText": {"ref": star["id"]},
              "producttype": PREMIUM if premium else NORMAL, "_confirmBtnText": {"ref": confirm_label["id"]},
              "adimg": {"ref": ad_image["id"]}}
    if premium:
        price_obj, price = labelled(ids, "PassTicketCost", "0", 30, (25, 0), 120)
        icon_image = comp(ids, "platform.Image", raycastTarget=False)
        icon = obj(ids, "PassTicketIcon", components=[rect(ids, (48, 48), (-60, 0)), icon_image])
        ticket_obj, ticket_image, ticket_press = button(ids, "PassTicketButton", contents_id,
                                                        "OnClickConfirmBTNPassTicket", (260, 90), (0, -300),
                                                        [price_obj, icon])
        children.append(ticket_obj)
        presses.append(ticket_press)
        fields.update({"passticketText": {"ref": price["id"]}, "passticketBTNTrf": {"ref": ticket_obj["id"]},
                       "passTicketBTNImg": {"ref": ticket_image["id"]},
                       "passTicketIconImg": {"ref": icon_image["id"]}})
    contents = {"id": contents_id, "type": "TALMERIX.Component.UI.FacilityUpgradeUIContent", "fields": fields}
    x = (variant - (MAX_VARIANTS - 1) / 2) * CARD_GAP
    entry = {"id": card_id, "name": "Card%d" % variant, "position": [0, 0, 0], "components": [
        rect(ids, CARD_SIZE, (x, -60)), picture(ids, "UI_Row_Bg"), contents], "children": children}
    return entry, contents, mark, presses


def popup():
    ids = Ids(0)
    root_id = ids()
    ui_id = ids()
    level_obj, level = labelled(ids, "LevelText", "", 40, (0, 500), 600)
    title_obj, title = labelled(ids, "TitleText", "", 56, (0, 580), 800)
    cards = [card(ids, variant) for variant in range(MAX_VARIANTS)]
    window = obj(ids, "Window", components=[rect(ids, (1000, 1300)), picture(ids, "UI_Popup_Bg")],
                 children=[title_obj, level_obj] + [entry for entry, _, _, _ in cards])
    ui = {"id": ui_id, "type": "TALMERIX.Component.UI.FacilityUpgradeUI", "fields": {
        "contentList": [{"ref": contents["id"]} for _, contents, _, _ in cards],
        "selectImage": [{"ref": mark["id"]} for _, _, mark, _ in cards],
        "_faciltyleveltxt": {"ref": level["id"]}, "_faciltyNametxt": {"ref": title["id"]},
        "buttons": [{"ref": press["id"]} for _, _, _, presses in cards for press in presses]}}
    return {"object": {"id": root_id, "name": "UI_FacilityUpgrade", "tag": "ObjectPool", "components": [
        rect(ids, (1080, 1920)), comp(ids, "platform.Canvas", sortingOrder=POPUP_SORTING_ORDER),
        comp(ids, "platform.GraphicRaycaster"), ui],
        "children": [window]}}


def previews(stage):
    """The preview names of every variant of every level with variants on the stage's facility table."""
    with open("StreamingAssets/StageData/Stage%d_FacilityInfo.csv" % stage, encoding="utf-8") as table:
        rows = list(csv.DictReader(table))
    names = []
    for row in rows:
        for level in range(1, int(row["MaxLevel"]) + 1):
            if variant_count(level) > 1:
                names += ["UpgradeSelect_%s_Lv0%d_%d" % (row["FacilityKey"], level, variant + 1)
                          for variant in range(variant_count(level))]
    return names


if __name__ == "__main__":
    write("Resources/Pools/UI/UI_FacilityUpgrade.json", popup())
    add_sprites("Resources/UI/HUD/sprites.json", HUD_PICTURES, compact=True)
    add_sprites("Resources/Pools/Sprites/Global/sprites.json", COIN_BOXES)
    for number in range(1, STAGES + 1):
        add_sprites("Resources/Pools/Sprites/Stage%d/sprites.json" % number, previews(number))
