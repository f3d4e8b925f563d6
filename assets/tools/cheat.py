#!/usr/bin/env python3
"""Writes the developer tools into each stage scene given: the cheat panel with its buttons, the hidden spot
that opens it, the frame-rate label and the in-game log viewer (ids 43000-43999 of each file are theirs; the
hub's cheat field points at the panel). Every one of them removes itself outside development builds. Run
from assets/ after the other generators: python3 tools/cheat.py Scenes/Stage1.json Scenes/Stage2.json"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_hub import add_sprites, image, label, node, patch_hud, rect, write  # noqa: E402

FIRST_ID, LAST_ID = 43000, 43999
PANEL = 43003
DEVELOP = 43203
# The panel's buttons in their column: name, label, method and argument (None for no argument).
BUTTONS = [("Version", "VER", "VerCheckBTN", None), ("Money", "MONEY", "MoneyCheatBTN", None),
           ("Ticket", "TICKET", "TicketCheatBTN", None), ("Candy", "CANDY", "CandyCheatBTN", None),
           ("Ads", "", "ADCheatBTN", None), ("TutorialSkip", "SKIP", None, None),
           ("Report", "LOG", "ReportBTN", None), ("PopUp", "SNS", "POPupBTN", None),
           ("Player", "PLAYER", "PlayerCheat", None), ("Time", "TIME", "TimeMultiplierCheat", None),
           ("Reset", "RESET", "ResetBTN", None)]
ROW = 90


def press(base, name, text, method, argument, at):
    """A panel button with its label: ids base..base+5."""
    listener = {"target": {"ref": PANEL}, "method": method}
    if argument is not None:
        listener["argument"] = argument
    click = {"listeners": [listener]} if method else {"listeners": []}
    return node(base, name, rect(base + 1, sizeDelta=[220, 80], anchoredPosition=list(at)),
                image(base + 2, "Gray_Btn"), {"id": base + 3, "type": "platform.Button", "fields": {"onClick": click}},
                children=[node(base + 4, "Text", rect(base + 5, sizeDelta=[220, 80]), label(base + 6, text, 28))])


def panel():
    column = [press(43010 + 10 * i, name, text, method, argument, (-400, 600 - ROW * i))
              for i, (name, text, method, argument) in enumerate(BUTTONS)]
    ads = column[4]
    ads["children"].append(node(43200 - 10, "AdImage", rect(43191, sizeDelta=[40, 40], anchoredPosition=[90, 30]),
                                image(43192, "Ui_Main_AD", raycastTarget=False)))
    stage_moves = node(43150, "StageMove", rect(43151, sizeDelta=[460, 80], anchoredPosition=[-280, 600 - ROW * 11]),
                       children=[press(43160, "StageJumpNext", "NEXT STAGE", "StageToMoveBTN", True, (-120, 0)),
                                 press(43170, "StageReload", "RELOAD", "StageToMoveBTN", False, (120, 0))])
    fields = {"Adimage": {"ref": 43192}, "AdBtn": {"ref": 43053}, "Adtext": {"ref": 43056},
              "TutorialSkipBtn": {"ref": 43063}, "StageMoveBtn": {"ref": 43150}, "ReportBtn": {"ref": 43073},
              "PopUpBtn": {"ref": 43083}, "PlayerCheatBtn": {"ref": 43093}, "TimeCheatBtn": {"ref": 43103},
              "speedMultiplier": 2, "originSpeed": 1}
    return node(43000, "CheatPanel", rect(43001, anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]),
                {"id": 43002, "type": "platform.CanvasGroup"}, {"id": PANEL, "type": "Cheat", "fields": fields},
                children=column + [stage_moves])


def tools():
    return [panel(),
            node(43200, "DevelopCheat", rect(43201, sizeDelta=[120, 120], anchoredPosition=[-480, 900]),
                 image(43202, "Gray_Btn", color=[1, 1, 1, 0]), {"id": DEVELOP, "type": "DevelopCheat"},
                 {"id": 43204, "type": "platform.Button", "fields": {"onClick": {"listeners": [
                     {"target": {"ref": DEVELOP}, "method": "OnClickButton"}]}}}),
            node(43300, "FPSDisplay", {"id": 43301, "type": "FPSDisplay", "fields": {"isActive": True}}),
            # The viewer is off until the panel's switch turns it on, so that no other build keeps the log.
            node(43400, "LogViewer",
                 {"id": 43401, "type": "platform.LogViewer", "enabled": False, "fields": {"maxLines": 100}},
                 {"id": 43402, "type": "platform.LogViewerGUI", "enabled": False, "fields": {"lineHeight": 32}})]


if __name__ == "__main__":
    for scene_path in sys.argv[1:]:
        patch_hud(scene_path, FIRST_ID, LAST_ID, tools(), {"cheat": {"ref": PANEL}})
    add_sprites("Resources/UI/HUD/sprites.json", ["Gray_Btn", "Ui_Main_AD"], compact=True)
