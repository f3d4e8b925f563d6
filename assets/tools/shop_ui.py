#!/usr/bin/env python3
"""Writes the item shop, the purchase popup, the settings popup, the social-follow popup and the web-indexing
consent popups: the pooled templates "UIItemShop", "UIItemShopContent", "UIItemShopSetContent",
"UIItemShopPackageSetContent", "UIItemShopPackageContent", "UI_NoAds", "UI_Settings", "UI_SNSPopUp",
"UIPermission" and "UIPublicWebData", the sprites they and the shop take by name, and into the stage scenes
given the HUD's item-shop, no-ads, settings and social buttons (ids 38000-38999 of each file are theirs; the
hub's no-ads button field points at the no-ads button). Run from assets/ after tools/hud_hub.py:
python3 tools/shop_ui.py Scenes/Stage1.json"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_hub import add_sprites, image, label, node, patch_hud, rect, template, write  # noqa: E402

FIRST_ID, LAST_ID = 38000, 38999
HUB_ID = 54
# Sprites the shop takes by name from the sprite pool: card icons, package pictures and content icons.
PACKS = ["Pink", "Blue", "Purple"]
POOL_SPRITES = (["Shop_NoAds"] + ["Shop_Ticket_%d" % n for n in range(1, 7)] +
                ["Shop_Pack_" + c for c in PACKS] + ["Shop_PackTitle_" + c for c in PACKS] +
                ["Shop_PackContents_" + c for c in PACKS] +
                ["Shop_Pack_Unicorn", "Shop_Pack_Ticket", "Shop_Pack_NoAds"])
# The social networks, in the order of the popup's lists.
NETWORKS = ["Youtube", "Tiktok", "Instagram"]
# Sprites the templates and the buttons name.
HUD_SPRITES = (["Sns_Btn", "Red_Dot"] + ["Sns_Bg_" + n for n in NETWORKS] + ["Sns_Title_" + n for n in NETWORKS] +
               ["Shop_Btn", "NoAds_Btn", "Settings_Btn", "Popup_Bg", "Buy_Btn", "Close_Btn", "Sale_Badge",
                "Settings_On", "Settings_Off", "Settings_Follow", "Settings_Followed", "Dropdown_Bg"])


def button(component_id, target, method):
    return {"id": component_id, "type": "platform.Button",
            "fields": {"onClick": {"listeners": [{"target": {"ref": target}, "method": method}]}}}


def vertical(component_id, spacing=12):
    return {"id": component_id, "type": "platform.VerticalLayoutGroup", "fields": {"spacing": spacing}}


def text(base, name, content, size=36, at=(0, 0), width=400):
    """A label object, which lets taps through to what lies under it: ids base..base+2."""
    return node(base, name, rect(base + 1, sizeDelta=[width, 60], anchoredPosition=list(at)),
                label(base + 2, content, size, raycastTarget=False))


# The shop's list fills the window below its title: a card keeps its size and the list scrolls.
LIST_HEIGHT = 1620
LIST_Y = -80
# Layout values by number: a child alignment, a size fit and a scroll view's edge behaviour.
UPPER_CENTER = 1
PREFERRED_SIZE = 2
CLAMPED = 2
# The sorting order of a window drawn over the HUD.
WINDOW_SORTING_ORDER = 30


def own_canvas(first_id):
    """The canvas of a window that comes out of the pool on its own, drawn over the HUD and taking taps: ids
    first_id and the one after it."""
    return [{"id": first_id, "type": "platform.Canvas", "fields": {"sortingOrder": WINDOW_SORTING_ORDER}},
            {"id": first_id + 1, "type": "platform.GraphicRaycaster"}]


def press(base, name, sprite, target, method, at=(0, 0), size=(240, 90), children=()):
    """A button object with its picture: ids base..base+3."""
    return node(base, name, rect(base + 1, sizeDelta=list(size), anchoredPosition=list(at)), image(base + 2, sprite),
                button(base + 3, target, method), children=children)


def column(component_id, spacing=12):
    """A layout group that stacks its children top down, centred, each keeping its own size."""
    return {"id": component_id, "type": "platform.VerticalLayoutGroup",
            "fields": {"spacing": spacing, "childAlignment": UPPER_CENTER, "childControlWidth": False,
                       "childControlHeight": False, "childForceExpandWidth": False,
                       "childForceExpandHeight": False}}


def tall(component_id, height):
    """The height a part of the shop's list takes in it."""
    return {"id": component_id, "type": "platform.LayoutElement", "fields": {"preferredHeight": height}}


def shop_list(sections):
    """The shop's scrolling list under its title: both sections one after the other, each as tall as its
    cards, dragged up and down inside a window that hides what lies outside it: ids 80-90."""
    body = node(87, "Body", rect(88, anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], sizeDelta=[900, 0]),
                {"id": 89, "type": "platform.VerticalLayoutGroup",
                 "fields": {"spacing": 24, "padding": {"bottom": 24}, "childAlignment": UPPER_CENTER,
                            "childControlWidth": False, "childControlHeight": True,
                            "childForceExpandWidth": False, "childForceExpandHeight": False}},
                {"id": 90, "type": "platform.ContentSizeFitter", "fields": {"verticalFit": PREFERRED_SIZE}},
                children=sections)
    # The window's clear picture lets a drag that starts between the cards reach the list.
    viewport = node(83, "Viewport", rect(84, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                    image(85, "Popup_Bg", color=[0, 0, 0, 0]), {"id": 86, "type": "platform.RectMask2D"},
                    children=[body])
    return node(80, "List", rect(81, sizeDelta=[900, LIST_HEIGHT], anchoredPosition=[0, LIST_Y]),
                {"id": 82, "type": "platform.ScrollRect",
                 "fields": {"content": {"ref": 88}, "viewport": {"ref": 84}, "horizontal": False, "vertical": True,
                            "movementType": CLAMPED}},
                children=[viewport])


def section_title(base, name):
    entry = text(base, name, "", 40)
    entry["components"].append(tall(base + 3, 60))
    return entry


def item_shop():
    fields = {"shopTitleText": {"ref": 12}, "subTitleSpecialText": {"ref": 22}, "subTitlePieceText": {"ref": 32},
              "subSpecialSoldOutText": {"ref": 57}, "subSpecialContentsTrf": {"ref": 40},
              "subPieceContentsTrf": {"ref": 60}, "subSpecialSoldOutTrf": {"ref": 50}}
    sections = [section_title(20, "OffersTitle"),
                node(40, "Offers", rect(41, sizeDelta=[900, 0]), column(42)),
                node(50, "SoldOut", rect(51, sizeDelta=[900, 300]), image(52, "Popup_Bg"), tall(53, 300),
                     children=[text(55, "Text", "", 40)], active=False),
                section_title(30, "PieceTitle"),
                node(60, "Piece", rect(61, sizeDelta=[900, 0]), column(62))]
    return template(node(1, "UIItemShop", rect(2, sizeDelta=[1000, 1800]),
                         {"id": 3, "type": "UIItemShop", "fields": fields}, image(4, "Popup_Bg"), *own_canvas(5),
                         children=[text(10, "Title", "SHOP", 56, (0, 820)), shop_list(sections),
                                   press(70, "Close", "Close_Btn", 3, "Cancel", (440, 840), (100, 100))]))


def card(name, kind):
    """A shop card: "piece" (a ticket tier), "set" (an ad-removal offer, with its discount badge) or "package",
    taller than the others for its content lines, which sit beside its icon above its buy button. The buy
    button lies inside the card, so that the card above or below never covers it."""
    package = kind == "package"
    top = 190 if package else 120
    icon_place = {"anchoredPosition": [-300, -20]} if package else {}
    fields = {"titleText": {"ref": 12}, "costText": {"ref": 22}, "icon": {"ref": 52}, "btnImg": {"ref": 62},
              "buyBtn": {"ref": 63}}
    children = [text(10, "Title", "", 36, (0, top)),
                node(50, "Icon", rect(51, sizeDelta=[160, 160], **icon_place),
                     image(52, "Shop_Btn", raycastTarget=False)),
                press(60, "Buy", "Buy_Btn", 3, "PushBuyingBTN", (0, -180 if package else -130),
                      children=[text(20, "Cost", "", 36)])]
    components = [rect(2, sizeDelta=[880, 480 if package else 360]),
                  {"id": 3, "type": "UIItemShopContents", "fields": fields}]
    if kind == "piece":
        fields.update({"percentText": {"ref": 42}, "lightTrf": {"ref": 70},
                       "ticket_6": "Pools/Sprites/Global/Shop_Ticket_6"})
        children += [text(40, "Percent", "", 28, (300, 120), 240),
                     node(70, "Light", rect(71, sizeDelta=[220, 220]), image(72, "Sale_Badge", raycastTarget=False),
                          active=False)]
    else:
        fields["contextText"] = {"ref": 32}
        children.append(text(30, "Context", "", 28, (0, top - 60), 700))
    if kind == "set":
        children.append(node(95, "Discount", rect(96, sizeDelta=[200, 120], anchoredPosition=[340, 100]),
                             {"id": 97, "type": "UIItemShopDiscount", "fields": {
                                 "originPriceText": {"ref": 102}, "discountPercentText": {"ref": 107},
                                 "discountImage": {"ref": 112}}},
                             children=[text(100, "OriginPrice", "", 28, (0, 30), 200),
                                       text(105, "Percent", "", 32, (0, -20), 200),
                                       node(110, "Badge", rect(111, sizeDelta=[200, 120]), image(112, "Sale_Badge"))]))
    if package:
        fields.update({"packageContentsTrf": {"ref": 80}, "bgImage": {"ref": 4}, "titleBgImage": {"ref": 92}})
        components.append(image(4, "Popup_Bg"))
        # The title's background goes first, so that the title shows over it.
        children = [node(90, "TitleBg", rect(91, sizeDelta=[500, 70], anchoredPosition=[0, top]),
                         image(92, "Popup_Bg", raycastTarget=False))] + children
        children.append(node(80, "Contents", rect(81, sizeDelta=[600, 240], anchoredPosition=[120, -20]),
                             vertical(82, 4)))
    return template(node(1, name, *components, children=children))


def package_line():
    return template(node(1, "UIItemShopPackageContent", rect(2, sizeDelta=[600, 56]),
                         image(4, "Popup_Bg", raycastTarget=False),
                         {"id": 3, "type": "UIItemShopPackageContents",
                          "fields": {"bg": {"ref": 4}, "icon": {"ref": 12}, "text": {"ref": 22}}},
                         children=[node(10, "Icon", rect(11, sizeDelta=[48, 48], anchoredPosition=[-250, 0]),
                                        image(12, "Shop_Btn", raycastTarget=False)),
                                   text(20, "Text", "", 32, (40, 0), 480)]))


def no_ads_popup():
    fields = {"_popUpTrf": {"ref": 10}, "_titleTxt": {"ref": 22}, "_descriptionTxt": {"ref": 32},
              "_priceTxt": {"ref": 42}, "_frameImg": {"ref": 12}}
    return template(node(1, "UI_NoAds", rect(2, sizeDelta=[900, 900]),
                         {"id": 3, "type": "UIPurchasePopUp", "fields": fields},
                         children=[node(10, "Panel", rect(11, sizeDelta=[900, 900]), image(12, "Popup_Bg"), children=[
                             text(20, "Title", "", 48, (0, 330), 800),
                             text(30, "Description", "", 32, (0, 120), 800),
                             press(50, "Buy", "Buy_Btn", 3, "PushBuyBTN", (0, -250),
                                   children=[text(40, "Price", "", 36)]),
                             press(60, "Cancel", "Close_Btn", 3, "PushCancelBTN", (390, 390), (100, 100))])]))


def settings_popup():
    fields = {"_popUpTrf": {"ref": 10}, "_rebuildRect": {"ref": 11},
              "_sfxFuncBTNImg": {"ref": 32}, "_sfxTxt": {"ref": 37},
              "_bgmFuncBTNImg": {"ref": 42}, "_bgmTxt": {"ref": 47},
              "_hapticFuncBTNImg": {"ref": 52}, "_haptickTxt": {"ref": 57},
              "_webIndexing": {"ref": 90}, "_webIndexingBTNImg": {"ref": 94}, "_webIndexingTxt": {"ref": 97},
              "_titleTxt": {"ref": 22}, "_learnMoreTxt": {"ref": 162}, "_enableToSeeLessAdsTxt": {"ref": 107},
              "_localizationTxt": {"ref": 62}, "_youtubeTxt": {"ref": 122}, "_tiktokTxt": {"ref": 132},
              "_instagramTxt": {"ref": 142}, "_versionTxt": {"ref": 82},
              "_snsFollowBTNs": [{"ref": 118}, {"ref": 128}, {"ref": 138}],
              "_snsFollowBTNImg": [{"ref": 117}, {"ref": 127}, {"ref": 137}],
              "_soundOnOffSprs": ["UI/HUD/Settings_On", "UI/HUD/Settings_Off"],
              "_snsFollowBTNSprs": ["UI/HUD/Settings_Follow", "UI/HUD/Settings_Followed"],
              "languageDropdown": {"ref": 68}}

    def switch(base, name, method, y):
        return [press(base, name + "Btn", "Settings_On", 3, method, (250, y), (160, 80)),
                text(base + 5, name + "Text", "", 36, (-150, y))]

    def follow(base, name, method, y):
        return [node(base + 5, name + "Btn", rect(base + 6, sizeDelta=[300, 80], anchoredPosition=[0, y]),
                     image(base + 7, "Settings_Follow"), button(base + 8, 3, method),
                     children=[text(base + 10, "Text", "", 32)])]

    rows = ([text(20, "Title", "", 52, (0, 520))] + switch(30, "SFX", "PushSFXSoundOnOffBTN", 400) +
            switch(40, "BGM", "PushBGMSoundOnOffBTN", 300) + switch(50, "Haptic", "PushHapticOnOffBTN", 200) +
            [text(60, "LanguageText", "", 36, (-150, 100)),
             node(65, "Language", rect(66, sizeDelta=[260, 80], anchoredPosition=[250, 100]),
                  image(67, "Dropdown_Bg"), {"id": 68, "type": "platform.Dropdown"})] +
            follow(110, "Youtube", "PushYoutubeBTN", -20) + follow(120, "Tiktok", "PushTiktokBTN", -120) +
            follow(130, "Instagram", "PushInstaBTN", -220) +
            [node(90, "WebIndexing", rect(91, sizeDelta=[800, 80], anchoredPosition=[0, -320]), active=False,
                  children=[node(92, "Btn", rect(93, sizeDelta=[160, 80], anchoredPosition=[250, 0]),
                                 image(94, "Settings_On"), button(98, 3, "PushWebIndexingBTN")),
                            text(95, "Text", "", 32, (-150, 0))]),
             press(100, "LearnMore", "Buy_Btn", 3, "PushLearnMoreBTN", (0, -400), (300, 60),
                   children=[text(160, "Text", "", 28)]),
             text(105, "LessAds", "", 24, (0, -460), 800),
             text(80, "Version", "", 28, (0, -520)),
             press(150, "Close", "Close_Btn", 3, "PushCancelBTN", (380, 520), (100, 100))])
    return template(node(1, "UI_Settings", rect(2, sizeDelta=[900, 1200]), {"id": 3, "type": "UISetting",
                                                                            "fields": fields}, *own_canvas(4),
                         children=[node(10, "Panel", rect(11, sizeDelta=[900, 1200]), image(12, "Popup_Bg"),
                                        children=rows)]))


def social_popup():
    fields = {"allSnsPopupUI": {"ref": 10}, "followBtn": [{"ref": 23}, {"ref": 33}, {"ref": 43}],
              "complateLink_sprite": "UI/HUD/Settings_Followed", "setSnsPopupUI": {"ref": 60},
              "setSnsPopupUI_Btn": {"ref": 83}, "setSnsPopupUI_bg_Image": {"ref": 62},
              "setSnsPopupUI_title_Image": {"ref": 72},
              "setSnsPopupUI_bg_Sprite": ["UI/HUD/Sns_Bg_" + n for n in NETWORKS],
              "setSnsPopupUI_title_Sprite": ["UI/HUD/Sns_Title_" + n for n in NETWORKS]}
    networks = [press(20 + 10 * i, name, "Settings_Follow", 3, "Push" + name, (0, 200 - 160 * i), (500, 120))
                for i, name in enumerate(NETWORKS)]
    return template(node(1, "UI_SNSPopUp", rect(2, sizeDelta=[900, 900]),
                         {"id": 3, "type": "TALMERIX.SnsPopUp", "fields": fields}, children=[
        node(10, "All", rect(11, sizeDelta=[900, 900]), image(12, "Popup_Bg"), children=networks + [
            press(50, "Close", "Close_Btn", 3, "CloseBtn", (390, 390), (100, 100))]),
        node(60, "Single", rect(61, sizeDelta=[900, 700]), image(62, "Sns_Bg_Youtube"), active=False, children=[
            node(70, "Title", rect(71, sizeDelta=[700, 160], anchoredPosition=[0, 220]),
                 image(72, "Sns_Title_Youtube")),
            node(80, "Follow", rect(81, sizeDelta=[400, 120], anchoredPosition=[0, -200]), image(82, "Buy_Btn"),
                 {"id": 83, "type": "platform.Button"}),
            press(90, "Close", "Close_Btn", 3, "CloseBtn", (390, 290), (100, 100))])]))


def consent_popup():
    fields = {"ui": {"ref": 10}, "rewardGroup": {"ref": 40}, "titleText": {"ref": 22}, "contextText": {"ref": 32},
              "rewardTrf": {"ref": 50}, "rewardText": {"ref": 47}, "rewardCountText": {"ref": 52},
              "dissAgreeText": {"ref": 67}, "agreeText": {"ref": 77}, "policyText": {"ref": 82}}
    return template(node(1, "UIPermission", rect(2, sizeDelta=[900, 1100]), image(4, "Popup_Bg", color=[0, 0, 0, 0]),
                         {"id": 3, "type": "UIPermissions", "fields": fields}, children=[
        node(10, "Panel", rect(11, sizeDelta=[900, 1100]), image(12, "Popup_Bg", raycastTarget=False), children=[
            text(20, "Title", "", 48, (0, 460), 800),
            text(30, "Context", "", 28, (0, 220), 800),
            node(40, "Reward", rect(41, sizeDelta=[600, 80], anchoredPosition=[0, 0]), children=[
                text(45, "Text", "", 32, (-100, 0), 300), text(50, "Count", "", 32, (150, 0), 150)]),
            press(60, "Disagree", "Close_Btn", 3, "DisagreeBTN", (-200, -300), children=[text(65, "Text", "", 32)]),
            press(70, "Agree", "Buy_Btn", 3, "AgreeBTN", (200, -300), children=[text(75, "Text", "", 32)]),
            text(80, "Policy", "", 24, (0, -440), 800),
            press(90, "Close", "Close_Btn", 3, "Cancel", (390, 490), (100, 100))])]))


def public_web_data_popup():
    fields = {"ui": {"ref": 10}, "titleText": {"ref": 22}, "contextText": {"ref": 32}, "subContextText": {"ref": 42}}
    return template(node(1, "UIPublicWebData", rect(2, sizeDelta=[900, 900]),
                         {"id": 3, "type": "UIPublicWebData", "fields": fields}, children=[
        node(10, "Panel", rect(11, sizeDelta=[900, 900]), image(12, "Popup_Bg"), children=[
            text(20, "Title", "", 48, (0, 360), 800), text(30, "Context", "", 28, (0, 120), 800),
            text(40, "SubContext", "", 24, (0, -180), 800),
            press(50, "Close", "Close_Btn", 3, "Cancel", (390, 390), (100, 100))])]))


def templates():
    return {"UIItemShop": item_shop(), "UIItemShopContent": card("UIItemShopContent", "piece"),
            "UIItemShopSetContent": card("UIItemShopSetContent", "set"),
            "UIItemShopPackageSetContent": card("UIItemShopPackageSetContent", "package"),
            "UIItemShopPackageContent": package_line(), "UI_NoAds": no_ads_popup(), "UI_Settings": settings_popup(),
            "UI_SNSPopUp": social_popup(), "UIPermission": consent_popup(),
            "UIPublicWebData": public_web_data_popup()}


def hud_buttons():
    return [press(38000, "ItemShopBtn", "Shop_Btn", HUB_ID, "PushUIItemShopBTN", (-420, 560), (120, 120)),
            press(38010, "NoAdsBtn", "NoAds_Btn", HUB_ID, "PushNoAdsPopUpBTN", (-420, 420), (120, 120)),
            press(38020, "SettingsBtn", "Settings_Btn", HUB_ID, "PushSettingBTN", (420, 880), (100, 100)),
            node(38030, "SnsBtn", rect(38031, sizeDelta=[120, 120], anchoredPosition=[-420, 280]),
                 image(38032, "Sns_Btn"), button(38033, HUB_ID, "PushSNSPopUpBTN"),
                 {"id": 38034, "type": "TALMERIX.SnsBtn", "fields": {"reddotIcon": {"ref": 38035}}},
                 children=[node(38035, "RedDot", rect(38036, sizeDelta=[36, 36], anchoredPosition=[45, 45]),
                                image(38037, "Red_Dot", raycastTarget=False))])]


if __name__ == "__main__":
    for scene_path in sys.argv[1:]:
        patch_hud(scene_path, FIRST_ID, LAST_ID, hud_buttons(), {"_noAdsBtn": {"ref": 38010}})
    for name, entry in templates().items():
        write("Resources/Pools/UI/%s.json" % name, entry)
    add_sprites("Resources/Pools/Sprites/Global/sprites.json", POOL_SPRITES)
    add_sprites("Resources/UI/HUD/sprites.json", HUD_SPRITES, compact=True)
