#!/usr/bin/env python3
"""Writes the skin shop's pooled templates under Resources/Pools/UI/: the popup "UIShop" with its carousel,
its bonus lists and its preview rig (a camera that sees only the layer "3DCam" in front of the holder of
the previewed model), one skin card "UIShopContents" and one bonus line "UISkinShopSkill"; and adds the
price icons "Ticket_Icon", "Ticket_Icon_Gray", "AD_Icon", "AD_Icon_Gray" and the skins' card pictures to
the global sprite pool. The shop has no scene object of its own: scene ids 39000-39499 stay free for it.
Run from assets/ after tools/hud_hub.py: python3 tools/skin_shop.py"""
import csv
import json

from hud_hub import add_sprites, image, label, node, rect, template, write

# The preview layer's index in Settings/Layers.json.
with open("Settings/Layers.json", encoding="utf-8") as layers:
    PREVIEW_LAYER = json.load(layers)["layers"].index("3DCam")
PRICE_SPRITES = ["Ticket_Icon", "Ticket_Icon_Gray", "AD_Icon", "AD_Icon_Gray"]


def skin_icons():
    with open("StreamingAssets/StageData/SkinSetting_Player.csv", encoding="utf-8") as table:
        return [row["Icon"] for row in csv.DictReader(table)]


def button(component_id, target, method):
    return {"id": component_id, "type": "platform.Button",
            "fields": {"onClick": {"listeners": [{"target": {"ref": target}, "method": method}]}}}


def on_layer(entry, layer):
    entry["layer"] = layer
    for child in entry.get("children", []):
        on_layer(child, layer)
    return entry


def buy_button(base, name, card, method, icon, price, y):
    """A buy button: its image and button on base, its price icon and label below; ids base..base+9."""
    return node(base, name, rect(base + 1, sizeDelta=[200, 70], anchoredPosition=[0, y]),
                image(base + 2, "Orange_Btn"), button(base + 3, card, method),
                children=[node(base + 4, "Icon", rect(base + 5, sizeDelta=[40, 40], anchoredPosition=[-50, 0]),
                               image(base + 6, icon, raycastTarget=False)),
                          node(base + 7, "Price", rect(base + 8, sizeDelta=[110, 50], anchoredPosition=[30, 0]),
                               label(base + 9, price, 30))])


def card():
    marks = [node(base, name, rect(base + 1, sizeDelta=[60, 60], anchoredPosition=[70, 150]),
                  image(base + 2, sprite), active=False)
             for base, name, sprite in [(70, "SelectIcon", "Orange_Btn"), (73, "SelectedToo", "Purple_Btn"),
                                        (76, "Check", "Orange_Btn")]]
    fields = {
        "shop": None, "icon": {"ref": 12}, "lockTextTrf": {"ref": 20}, "lockMaskTrf": {"ref": 23},
        "lockIconTrf": {"ref": 26}, "emptyTrf": {"ref": 29},
        "costPassTicketBTNImg": {"ref": 56}, "costPassTicketBTNText": {"ref": 59},
        "costVideoBTNImg": {"ref": 66}, "costVideoBTNText": {"ref": 69}, "requireText": {"ref": 35},
        "selectCanBuy_Video": "UI/HUD/Purple_Btn", "selectCantBuy_Gray": "UI/HUD/Gray_Btn",
        "selectCanBuy_PassTicket": "UI/HUD/Orange_Btn",
        "buyMoneyBTN": {"ref": 43}, "buyPassTicketBTN": {"ref": 53}, "buyVideoBTN": {"ref": 63},
        "buyMoneyBTNImg": {"ref": 42}, "buyPassTicketBTNImg": {"ref": 52}, "buyVideoBTNImg": {"ref": 62},
        "selectBTNTrf": {"ref": 80}, "buyBTNTrf": {"ref": 38},
        "selectIcon": {"ref": 70}, "selectedTooTrf": {"ref": 73}, "checkTrf": {"ref": 76},
        "videoBTNTrf": {"ref": 60}, "passTicketBTNTrf": {"ref": 50}}
    del fields["shop"]
    # The sizer fits the card to the carousel's height and its parts to the card; the buy buttons with a
    # price icon and label are listed in parallel.
    sizer = {"contentsImage": {"ref": 11}, "selectBTN": {"ref": 81}, "moneyBTN": {"ref": 41},
             "passTicketBTN": {"ref": 51}, "videoBTN": {"ref": 61}, "lockImg": {"ref": 27},
             "buyRecttransforms": [{"ref": 51}, {"ref": 61}], "buyInsideImg": [{"ref": 55}, {"ref": 65}],
             "buyInsideTextRect": [{"ref": 59}, {"ref": 69}]}
    return template(node(1, "UIShopContents", rect(2, sizeDelta=[247, 740]),
                         {"id": 3, "type": "TALMERIX.UI.UIShopContents", "fields": fields},
                         {"id": 4, "type": "UIShopContentsAutoSizer", "fields": sizer},
                         children=[
                             node(10, "Picture", rect(11, sizeDelta=[210, 250], anchoredPosition=[0, 180]),
                                  image(12, "Icon_PlayerSkin0")),
                             node(20, "LockText", rect(21, sizeDelta=[200, 40]), label(22, "LOCKED", 28)),
                             node(23, "LockMask", rect(24, sizeDelta=[210, 250], anchoredPosition=[0, 180]),
                                  image(25, "Gray_Btn", color=[0, 0, 0, 0.5])),
                             node(26, "LockIcon", rect(27, sizeDelta=[60, 60], anchoredPosition=[0, 180]),
                                  image(28, "Gray_Btn")),
                             node(29, "Empty", rect(30, sizeDelta=[200, 70], anchoredPosition=[0, -300])),
                             node(33, "Require", rect(34, sizeDelta=[200, 50], anchoredPosition=[0, 20]),
                                  label(35, "STAGE 1", 30)),
                             node(38, "BuyGroup", rect(39, sizeDelta=[220, 260], anchoredPosition=[0, -200]),
                                  children=[
                                      node(40, "BuyMoney", rect(41, sizeDelta=[200, 70], anchoredPosition=[0, 90]),
                                           image(42, "Orange_Btn"), button(43, 3, "PushBuyOnMoney"), active=False),
                                      buy_button(50, "BuyPassTicket", 3, "PushBuyOnPassTicket", "Ticket_Icon",
                                                 "0", 60),
                                      buy_button(60, "BuyVideo", 3, "PushBuyOnVideo", "AD_Icon", "0/0", -60)]),
                             node(80, "SelectGroup", rect(81, sizeDelta=[200, 70], anchoredPosition=[0, -300]),
                                  image(82, "Purple_Btn"), button(83, 3, "PushSelectBTN"), active=False),
                         ] + marks))


def bonus_line():
    return template(node(1, "UISkinShopSkill", rect(2, sizeDelta=[500, 50]),
                         {"id": 3, "type": "UISkinShopShowingText", "fields": {
                             "categoryText": {"ref": 12}, "TitleText": {"ref": 22}, "ValueText": {"ref": 32}}},
                         {"id": 4, "type": "platform.HorizontalLayoutGroup", "fields": {"spacing": 12}},
                         children=[node(10 * i, name, rect(10 * i + 1, sizeDelta=[160, 50]),
                                        label(10 * i + 2, "", 28))
                                   for i, name in [(1, "Category"), (2, "Title"), (3, "Value")]]))


def bonus_list(base, name, y):
    """A list title and its container; ids base..base+5."""
    return [node(base, name + "Title", rect(base + 1, sizeDelta=[500, 50], anchoredPosition=[0, y]),
                 label(base + 2, "", 32), active=False),
            node(base + 3, name + "List", rect(base + 4, sizeDelta=[500, 200], anchoredPosition=[0, y - 130]),
                 {"id": base + 5, "type": "platform.VerticalLayoutGroup", "fields": {"spacing": 4}},
                 active=False)]


def preview_rig():
    """The preview camera, 3 m in front of the model holder and looking at it, both on the preview layer,
    far below the park so that no park camera sees them."""
    return on_layer(node(90, "PreviewRig", children=[
        {"id": 91, "name": "PreviewCamera", "position": [0, -500, -3], "components": [
            {"id": 92, "type": "platform.Camera", "fields": {
                "fieldOfView": 30, "cullingMask": 1 << PREVIEW_LAYER, "backgroundColor": [0, 0, 0, 0]}}]},
        {"id": 93, "name": "SkinHolder", "position": [0, -501, 0], "rotation": [0, 180, 0], "components": []}]),
        PREVIEW_LAYER)


def arrow(base, name, method, btn_type, edge_x):
    """An arrow button stretched over the carousel, which its sizer narrows to one half; its icon sits at
    that half's outer edge. Ids base..base+7."""
    return node(base, name, rect(base + 1, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                image(base + 2, "Gray_Btn", color=[0, 0, 0, 0]), button(base + 3, 3, method),
                {"id": base + 4, "type": "UIShopPrevNextBTNSizer", "fields": {"btnType": btn_type}},
                children=[node(base + 5, "Icon", rect(base + 6, anchorMin=[edge_x, 0.5], anchorMax=[edge_x, 0.5],
                                                      sizeDelta=[120, 120],
                                                      anchoredPosition=[80 - 160 * edge_x, 0]),
                               image(base + 7, "Gray_Btn", raycastTarget=False))])


def arrows():
    """The previous and next buttons behind the cards: a tap beside the cards, on the left or the right
    half, turns the carousel."""
    return node(96, "Arrows", rect(97, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                children=[arrow(100, "Prev", "PrevBTNPush", 1, 0), arrow(110, "Next", "NextBTNPush", 0, 1)])


def shop():
    fields = {
        "activeSkillListTrf": {"ref": 63}, "activeSkillTitleTrf": {"ref": 60},
        "passiveSkillListTrf": {"ref": 73}, "passiveSkillTitleTrf": {"ref": 70},
        "swiper": {"ref": 34}, "touchCam": {"ref": 23}, "scrollRect": {"ref": 42},
        "skinNameTitleText": {"ref": 52}, "contentsTrf": {"ref": 30}, "skinTrf": {"ref": 93},
        "previewCamera": {"ref": 92}, "previewImage": {"ref": 12}}
    swiper = {"skilltext": {"ref": 62}, "skillPassiveText": {"ref": 72}, "shop": {"ref": 3},
              "scrollbar": {"ref": 46}, "horizontal": {"ref": 33}}
    return template(node(1, "UIShop", rect(2, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                         {"id": 3, "type": "TALMERIX.UI.UIShop", "fields": fields},
                         {"id": 4, "type": "platform.Canvas", "fields": {"sortingOrder": 30}},
                         {"id": 5, "type": "platform.GraphicRaycaster"},
                         children=[
                             node(10, "Preview", rect(11, sizeDelta=[600, 600], anchoredPosition=[0, 500]),
                                  {"id": 12, "type": "platform.RawImage", "fields": {"raycastTarget": False}}),
                             node(20, "TouchArea", rect(21, sizeDelta=[600, 600], anchoredPosition=[0, 500]),
                                  image(22, "Gray_Btn", color=[0, 0, 0, 0]),
                                  {"id": 23, "type": "UIShopTouchCam", "fields": {"rotateSpeed": 50}}),
                             node(40, "ScrollView", rect(41, sizeDelta=[1080, 760], anchoredPosition=[0, -300]),
                                  {"id": 42, "type": "platform.ScrollRect", "fields": {
                                      "content": {"ref": 31}, "viewport": {"ref": 39}, "horizontal": True,
                                      "vertical": False, "horizontalScrollbar": {"ref": 46}}},
                                  children=[
                                      arrows(),
                                      node(38, "Viewport", rect(39, anchorMin=[0, 0], anchorMax=[1, 1],
                                                                sizeDelta=[0, 0]),
                                           children=[node(30, "Content", rect(31, sizeDelta=[0, 740]),
                                                          {"id": 32, "type": "platform.ContentSizeFitter",
                                                           "fields": {"horizontalFit": 2}},
                                                          {"id": 33, "type": "platform.HorizontalLayoutGroup",
                                                           "fields": {"spacing": 30, "childControlWidth": False,
                                                                      "childControlHeight": False,
                                                                      "childForceExpandWidth": False,
                                                                      "childForceExpandHeight": False}},
                                                          {"id": 34, "type": "UIShopSwiper", "fields": swiper})]),
                                      node(45, "Scrollbar", rect(47, sizeDelta=[1080, 10], anchoredPosition=[0, -380]),
                                           {"id": 46, "type": "platform.Scrollbar", "fields": {"direction": 0}})]),
                             node(50, "SkinName", rect(51, sizeDelta=[600, 80], anchoredPosition=[0, 850]),
                                  label(52, "", 48)),
                         ] + bonus_list(60, "Active", 200) + bonus_list(70, "Passive", -50) + [
                             node(88, "Close", rect(89, sizeDelta=[120, 120], anchoredPosition=[440, 880]),
                                  image(94, "Gray_Btn"), button(95, 3, "PushCancelBTN")),
                             preview_rig()]))


if __name__ == "__main__":
    for name, entry in {"UIShop": shop(), "UIShopContents": card(), "UISkinShopSkill": bonus_line()}.items():
        write("Resources/Pools/UI/%s.json" % name, entry)
    add_sprites("Resources/Pools/Sprites/Global/sprites.json", PRICE_SPRITES + skin_icons())
    add_sprites("Resources/UI/HUD/sprites.json", PRICE_SPRITES + skin_icons(), compact=True)
