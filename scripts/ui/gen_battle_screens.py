#!/usr/bin/env python3
"""Writes the battle screens' templates (assets/ui/battle/*.json) from the layout below.

The screens are laid out on the 1080 x 1920 portrait reference canvas. Every screen's root fills
the canvas; its content sits in a "Safe" node kept clear of the unsafe bands (SafeAreaFitSize),
while dimmers and banners use the whole canvas. Nodes are named after the fields of the screen
components that point at them, so the templates need no paths.

Run from the repository root:  python3 scripts/ui/gen_battle_screens.py
"""
import json
import os

from ui_nodes import ASSETS, CIRCLE, ROUND, ROUND_SMALL, rect, stretch
from ui_nodes import FACE_BLUE, FACE_GREEN, FACE_PURPLE, FACE_RED, caption_colour
from ui_nodes import compact_node as node, fit_label as label, fit_text as text, sprite_button as button
from ui_nodes import sprite_image as image
import ui_nodes

# ---- palette -----------------------------------------------------------------------------------
DIM = "#05070CB8"
PANEL = "#1B2233F5"
PANEL2 = "#273149"
PANEL3 = "#323D59"
GOLD = "#FFC83D"
GREEN = "#35C46A"
RED = "#E5484D"
BLUE = "#3D7BFF"
PURPLE = "#8E5BFF"
GREY = "#5A6478"
TEXT = "#FFFFFF"
SUB = "#B8C2D6"
CRYSTAL = "#5BE0FF"
COIN = "#FFD257"

CRYSTAL_SHAPE = {"shape": "polygon", "points": [[0, 0.5], [0.38, 0.1], [0.22, -0.5], [-0.22, -0.5], [-0.38, 0.1]]}


# ---- builders (the plain ones are in ui_nodes.py) ------------------------------------------------
def icon_sprite(icon):
    """A picture of assets/icons/ (white, tinted by the image's colour) with a dark rim."""
    return {"shape": "icon", "icon": icon, "pixelsPerUnit": 128, "outline": 4, "outlineColor": "#1A1A22"}


def ad_button(name, rt, color, caption_tag, size=38, active=True, extra=()):
    """An ADButton: a play icon while no ticket is held, a ticket icon otherwise."""
    icons = [
        node("adIcon", rect((0, 0.5), (52, 0), (56, 56)),
             [image("#FFFFFF", {"shape": "polygon", "points": [[-0.35, 0.45], [0.45, 0], [-0.35, -0.45]]})]),
        node("ticketIcon", rect((0, 0.5), (52, 0), (64, 44)), [image(GOLD, ROUND_SMALL)], active=False),
    ]
    kids = [label("Label", stretch((90, 6), (-12, -6)), "", size, caption_colour(color), bold=True, tag=caption_tag,
                  best_fit=True)]
    return node(name, rt, [image(color, ROUND, raycast=True), {"type": "Button"}, {"type": "ADButton"}] + list(extra),
                icons + kids, active=active)


def write(doc):
    ui_nodes.write(os.path.join("ui", "battle", doc["name"] + ".json"), doc, indent=0, ensure_ascii=True)


def dim(name="Dim", color=DIM, raycast=True):
    return node(name, stretch(), [image(color, raycast=raycast)])


def safe(children):
    return node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], children)


def panel(name, rt, children=(), color=PANEL, extra=(), active=True):
    return node(name, rt, [image(color, ROUND_SMALL, raycast=True)] + list(extra), children, active=active)


def crystal_bar(name="CrystalDisplayBar", pos=(-40, -60), corner=(1, 1), size=(240, 72)):
    return node(name, rect(corner, pos, size, corner),
                [image("#0E1320D0", ROUND, raycast=False), {"type": "CrystalDisplayBar"}],
                [node("Icon", rect((0, 0.5), (40, 0), (44, 52)), [image(CRYSTAL, CRYSTAL_SHAPE)]),
                 label("textCrystalNum", stretch((76, 0), (-16, 0)), "0", 40, CRYSTAL, "MiddleRight", True)])


def icon_slot(size, frame_name="iconFrame", icon_name="icon", pos=(0, 0), anchor=(0.5, 0.5)):
    """A quality frame with the icon inside (hanging from its anchor when anchored at the top)."""
    pivot = (0.5, 1) if anchor[1] == 1 else (0.5, 0.5)
    return node(frame_name, rect(anchor, pos, (size, size), pivot), [image("#A0A8B0", ROUND_SMALL)],
                [node("Inner", stretch((6, 6), (-6, -6)), [image("#131A29", ROUND_SMALL)]),
                 node(icon_name, stretch((16, 16), (-16, -16)), [image("#FFFFFF", CIRCLE)])])


def progress(name, rt, fill_color, back="#0B0F18"):
    return node(name, rt, [image(back, ROUND), {"type": "ProgressBarFilled", "bar": "Fill", "barMoveSpeed": 1.5}],
                [node("Fill", stretch((4, 4), (-4, -4)),
                      [image(fill_color, None, imageType="Filled", fillMethod="Horizontal", fillOrigin=0,
                             fillAmount=0)])])


def screen(name, comp, children, active=False, extra=()):
    c = dict(comp)
    c["type"] = name
    return {"name": name, "active": active, "components": [stretch(), c] + list(extra), "children": children}


# ---- the HUD -----------------------------------------------------------------------------------
def playing_ui():
    boss = node("bossHpUI", rect((0.5, 1), (0, -300), (760, 64), (0.5, 1)), [{"type": "InGameBossHPUI"}], [
        node("Skull", rect((0, 0.5), (-36, 0), (60, 60)), [image(RED, CIRCLE)]),
        progress("hpProgress", stretch((30, 10), (0, -10)), FACE_RED),  # deep, as the white figures read on it
        label("textRemainHP", stretch((30, 0), (0, 0)), "0", 34, TEXT, bold=True),
    ], active=False)
    banner = node("rectWaveCompleted", rect((0.5, 0.5), (0, 1322), (900, 150)), [image(PANEL, ROUND)],
                  [label("textWaveCompleted", stretch(), "", 60, GOLD, bold=True, tag="ingame_wave_completed",
                         active=False)])
    trail = node("rectTextTrailBegin", rect((0.5, 0.5), (0, 1322), (900, 150)), [image(PANEL, ROUND)],
                 [label("textTrailBegin", stretch((20, 0), (-20, 0)), "", 54, GOLD, bold=True, active=False,
                        best_fit=True)])
    content = [
        label("textWaveNum", rect((0.5, 1), (0, -120), (400, 60), (0.5, 1)), "", 40, SUB, bold=True),
        label("textLevelTime", rect((0.5, 1), (0, -175), (300, 100), (0.5, 1)), "0", 84, TEXT, bold=True),
        button("btnPause", rect((1, 1), (-30, -110), (96, 96), (1, 1)), "#0E1320C8", sprite=CIRCLE, children=[
            node("BarL", rect((0.5, 0.5), (-13, 0), (16, 44)), [image(TEXT, ROUND_SMALL)]),
            node("BarR", rect((0.5, 0.5), (13, 0), (16, 44)), [image(TEXT, ROUND_SMALL)])]),
        boss,
    ]
    return screen("InGamePlayingUI", {}, [safe(content), banner, trail])


def top_display_ui():
    ad_colors = ["#3DDC84", CRYSTAL, "#7FA8FF", GOLD]
    ad_items = [node("adItem%02d" % (i + 1), rect((1, 1), (-30 - i * 76, -224), (64, 64), (1, 1)),
                     [image(ad_colors[i], CIRCLE)], [label("Mark", stretch(), "AD", 22, "#0E1320", bold=True)],
                     active=False) for i in range(4)]
    content = [
        node("LevelBadge", rect((0, 1), (24, -20), (132, 72), (0, 1)), [image(FACE_BLUE, ROUND)],
             [label("textLevel", stretch(), "LV. 1", 34, TEXT, bold=True)]),
        progress("upgradeProgress", rect((0, 1), (170, -38), (-200, 36), (0, 1), (1, 1)), "#7FE36B"),
        node("CoinRow", rect((0, 1), (24, -110), (220, 60), (0, 1)), [image("#0E1320C8", ROUND)],
             [node("Coin", rect((0, 0.5), (32, 0), (46, 46)), [image(COIN, icon_sprite("Hud/coin"))]),
              label("textCollectCoin", stretch((62, 0), (-14, 0)), "0", 36, COIN, "MiddleRight", True)]),
        # The hero's health: a bar and its figures, drawn by the hero's HP view.
        node("HpBar", rect((0, 1), (24, -184), (300, 48), (0, 1)), [image("#0E1320C8", ROUND)], [
            node("Fill", stretch((4, 4), (-4, -4)),
                 [image(FACE_RED, None, imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=1)]),
            label("textHp", stretch((12, 0), (-12, 0)), "", 30, TEXT, bold=True)]),
        # The run's crystals, as the shop shows them.
        crystal_bar(pos=(24, -246), corner=(0, 1), size=(220, 60)),
        node("boxStripObj", rect((0, 1), (24, -320), (160, 56), (0, 1)), [image("#0E1320C8", ROUND)],
             [node("Box", rect((0, 0.5), (30, 0), (44, 44)), [image("#C98A3A", icon_sprite("Hud/box"))]),
              label("boxNumText", stretch((56, 0), (-12, 0)), "x0", 32, TEXT, "MiddleRight", True)], active=False),
        node("adBoxStripObj", rect((0, 1), (24, -384), (160, 56), (0, 1)), [image("#0E1320C8", ROUND)],
             [node("ADBox", rect((0, 0.5), (30, 0), (44, 44)), [image(PURPLE, icon_sprite("Hud/ad_box"))]),
              label("adBoxNumText", stretch((56, 0), (-12, 0)), "x0", 32, TEXT, "MiddleRight", True)], active=False),
    ] + ad_items
    return screen("InGameTopDisplayUI", {}, [safe(content)])


def daily_challenge_ui():
    lines = [node("Line%d" % i, rect((0, 1), (14, -14 - i * 62), (230, 56), (0, 1)), [{"type": "RewardSimpleStrip"}],
                  [node("icon", rect((0, 0.5), (30, 0), (48, 48)), [image("#FFFFFF", CIRCLE)]),
                   label("plusNum", stretch((64, 0), (-8, 0)), "x0", 32, TEXT, "MiddleLeft", True)], active=False)
             for i in range(4)]
    content = [node("commonRewardObj", rect((0, 1), (24, -320), (260, 270), (0, 1)), [image("#0E1320A0", ROUND)],
                    [node("commonRewardStrips", stretch(), [], lines)])]
    return screen("InGameDailyChallengeUI", {}, [safe(content)])


# The pointers stand on a rectangle 1080 x 1920 about the pointer layer's centre. The layer hangs
# from the safe area's top, its centre 920 below it, so on every screen the HUD's top band is as deep
# over the pointers' top edge, and on a 9:16 screen the bottom edge stands 40 above the safe area's
# bottom, where a pointer shows its distance whole.
POINTER_CENTRE_DEPTH = 920
# How far below the safe area's top the pointers' top line stands: under the HUD's deepest column
# (the left one, down to the ad-box counter at 440) with room for the distance label. The pointer's
# top offset lowers the top edge to it.
POINTER_TOP_DEPTH = 480


def pos_tips_ui():
    # Pivoted at its centre: the rays start from the layer's local origin.
    layer = rect((0, 1), (0, -POINTER_CENTRE_DEPTH), (-80, 2 * POINTER_CENTRE_DEPTH), (0.5, 0.5), (1, 1))
    content = [node("parent", layer, [], [node("originPoint", rect((0.5, 0.5), (0, 0), (10, 10)), [])])]
    return screen("InGamePosTipsUI", {}, [safe(content)])


def screen_tips_strip():
    arrow = {"shape": "polygon", "points": [[-0.5, 0], [0.4, 0.45], [0.2, 0], [0.4, -0.45]]}
    icon_kinds = [("bossIcon", RED, "!"), ("towerIcon", BLUE, "T"), ("shopIcon", GOLD, "$"), ("adBuildIcon", PURPLE, "AD")]
    icons = [node(name, stretch(), [image(color, CIRCLE)], [label("Mark", stretch(), mark, 30, "#0E1320", bold=True)])
             for name, color, mark in icon_kinds]
    # The arrow and the icon sit 90 interface world units (pixels of the reference phone) off the centre,
    # toward the screen's middle: whole on screen where a pointer's centre is on the screen's side edge.
    return {"name": "ScreenTipsStrip", "components": [rect((0.5, 0.5), (0, 0), (90, 90)),
                                                      {"type": "ScreenTipsStrip", "arrowMove": 90, "iconMove": 90,
                                                       "posTopOffset": POINTER_CENTRE_DEPTH - 960 - POINTER_TOP_DEPTH}],
            "children": [node("contentObj", stretch(), [], [
                node("rectArrow", rect((0.5, 0.5), (0, 0), (60, 60)), [image(TEXT, arrow)]),
                node("rectIcon", rect((0.5, 0.5), (0, 0), (70, 70)), [], icons),
                node("rectDistanceArea", rect((0.5, 0.5), (0, 0), (140, 44)), [image("#0E1320C0", ROUND)],
                     [label("textDistance", stretch(), "0m", 28, TEXT, bold=True)])])]}


# ---- the starting weapon pick ------------------------------------------------------------------
def weapon_selected_ui():
    strips = []
    for i in range(4):
        x = -390 + i * 260
        strips.append(node("Strip%d" % i, rect((0.5, 0.5), (x, 0), (220, 220)), [
            image(PANEL2, ROUND_SMALL, raycast=True), {"type": "Button"}, {"type": "InGameWeaponSelectedStrip",
                                                                          "btnSelected": "."}], [
            node("selectedObj", stretch((-10, -10), (10, 10)), [image(GOLD, ROUND_SMALL)], active=False),
            node("Back", stretch((6, 6), (-6, -6)), [image(PANEL3, ROUND_SMALL)]),
            node("renderer", stretch((34, 34), (-34, -34)), [image("#FFFFFF", CIRCLE)])]))
    main = panel("Panel", rect((0.5, 0.5), (0, 0), (1000, 1560)), [
        label("Title", rect((0.5, 1), (0, -40), (900, 90), (0.5, 1)), "", 58, GOLD, bold=True,
              tag="ingame_choose_weapon_title"),
        node("Hero", rect((0.5, 1), (0, -150), (920, 420), (0.5, 1)), [image(PANEL2, ROUND_SMALL)], [
            node("characterImage", rect((0, 0.5), (170, 0), (260, 260)), [image("#E8B860", CIRCLE)]),
            label("textCharacterName", rect((0, 1), (340, -30), (540, 70), (0, 1)), "", 48, TEXT, "MiddleLeft",
                  True),
            label("textCharacterDes", rect((0, 1), (340, -110), (550, 280), (0, 1)), "", 30, SUB, "UpperLeft"),
        ]),
        node("Preview", rect((0.5, 1), (0, -600), (920, 200), (0.5, 1)), [], [
            label("PreviewLabel", rect((0, 0.5), (0, 0), (300, 60), (0, 0.5)), "", 32, SUB, "MiddleLeft",
                  tag="ingame_weapon_preview"),
            node("reviewWeaponOne", rect((0.5, 0.5), (20, 0), (150, 150)), [image("#FFFFFF", CIRCLE)]),
            node("Plus", rect((0.5, 0.5), (140, 0), (60, 80)), text("+", 60, SUB, bold=True)),
            node("reviewWeaponTwo", rect((0.5, 0.5), (260, 0), (150, 150)), [image("#FFFFFF", CIRCLE)],
                 active=False),
        ]),
        node("strips", rect((0.5, 1), (0, -930), (1000, 240), (0.5, 0.5)),
             [{"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": "MiddleCenter",
               "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
               "childForceExpandHeight": False}], strips),
        label("textWeaponName", rect((0.5, 1), (0, -1080), (900, 70), (0.5, 1)), "", 46, GOLD, bold=True),
        label("textWeaponDes", rect((0.5, 1), (0, -1160), (880, 200), (0.5, 1)), "", 30, SUB, "UpperCenter"),
        button("btnOK", rect((0.5, 0), (0, 50), (460, 130), (0.5, 0)), FACE_GREEN, "common_ok", size=52),
    ])
    return screen("InGameWeaponSelectedUI", {}, [dim(), safe([main])])


# ---- the wave shop -----------------------------------------------------------------------------
def shop_card(i):
    x = -250 if i % 2 == 0 else 250
    y = 330 if i < 2 else -230
    front = node("front", stretch(), [], [
        icon_slot(170, pos=(0, -40), anchor=(0.5, 1)),
        label("textName", rect((0.5, 1), (0, -240), (440, 56), (0.5, 1)), "", 36, TEXT, bold=True, best_fit=True),
        label("textDes", rect((0.5, 1), (0, -300), (430, 120), (0.5, 1)), "", 26, SUB, "UpperCenter"),
        button("btnClickIcon", rect((0.5, 1), (0, -40), (170, 170), (0.5, 1)), "#00000000"),
        button("btnLock", rect((1, 1), (-14, -14), (72, 72), (1, 1)), "#0E1320C8", sprite=CIRCLE, children=[
            node("lockIcon", rect((0.5, 0.5), (0, -4), (34, 28)), [image(GOLD, ROUND_SMALL)], active=False),
            node("unlockIcon", rect((0.5, 0.5), (0, -4), (34, 28)), [image(GREY, ROUND_SMALL)])]),
    ])
    buttons = node("buttonPanel", stretch(), [], [
        button("btnClickBuy", rect((0.5, 0), (0, 28), (300, 90), (0.5, 0)), FACE_BLUE, children=[
            node("Crystal", rect((0, 0.5), (46, 0), (38, 46)), [image(CRYSTAL, CRYSTAL_SHAPE)]),
            label("buyPrice", stretch((70, 0), (-16, 0)), "0", 42, TEXT, bold=True)]),
        ad_button("btnADBuy", rect((0.5, 0), (0, 24), (300, 90), (0.5, 0)), FACE_PURPLE, "ingame_watch_ad", active=False,
                  extra=[{"type": "ObjectScaleBreath"}]),
    ])
    lock = node("lockObj", stretch((-6, -6), (6, 6)), [image(GOLD + "90", ROUND_SMALL)], active=False)
    content = node("content", stretch(), [], [
        node("bgImage", stretch(), [image(PANEL2, ROUND_SMALL, raycast=True)]), lock, front, buttons])
    return node("Card%d" % i, rect((0.5, 0.5), (x, y), (480, 540)), [
        {"type": "InGameShopStrip"}, {"type": "InGameShopStripAnim"}],
        [node("contentRect", stretch(), [], [content])])


def weapon_slot(name, active=True):
    return node(name, rect((0.5, 0.5), (0, 0), (140, 140)), [image("#0E1320", ROUND_SMALL), {"type": "ShopWeaponStrip"}], [
        node("btnClick", stretch(), [image("#00000001", ROUND_SMALL, raycast=True), {"type": "Button"}], [
            node("emptyBG", stretch((10, 10), (-10, -10)), [image(PANEL3, ROUND_SMALL)]),
            node("iconFrame", stretch((2, 2), (-2, -2)), [image("#A0A8B0", ROUND_SMALL)], [
                node("Inner", stretch((6, 6), (-6, -6)), [image("#131A29", ROUND_SMALL)])], active=False),
            node("icon", stretch((22, 22), (-22, -22)), [image("#FFFFFF", CIRCLE)], active=False)])],
        active=active)


def detail_panel(name, with_recycle=True):
    kids = [
        node("Back", stretch(), [image("#0E1320F5", ROUND_SMALL, raycast=True)]),
        label("name", rect((0.5, 1), (0, -24), (520, 60), (0.5, 1)), "", 38, GOLD, bold=True),
        label("textDes", rect((0.5, 1), (0, -94), (520, 330), (0.5, 1)), "", 26, SUB, "UpperLeft"),
        button("btnClose", rect((1, 1), (-10, -10), (64, 64), (1, 1)), GREY, caption="X", size=30, sprite=CIRCLE),
    ]
    if with_recycle:
        kids.append(button("btnRecycle", rect((0.5, 0), (0, 20), (340, 86), (0.5, 0)), FACE_RED, children=[
            label("Caption", stretch((12, 0), (-120, 0)), "", 34, TEXT, "MiddleLeft", True, tag="ingame_sell"),
            node("Crystal", rect((1, 0.5), (-92, 0), (34, 40)), [image(CRYSTAL, CRYSTAL_SHAPE)]),
            label("recyclePrice", rect((1, 0.5), (-14, 0), (70, 60), (1, 0.5)), "0", 36, TEXT, "MiddleRight",
                  True)]))
    return node(name, rect((0, 0), (100, 900), (560, 540), (0, 1)), [{"type": "InGameWeaponDetailPanel"}], kids,
                active=False)


def shop_ui():
    slots = [weapon_slot("Slot%d" % i) for i in range(6)]
    for i, s in enumerate(slots):
        s["components"][0]["anchoredPosition"] = [-400 + i * 160, 0]
    panel_node = node("WeaponPanel", rect((0.5, 0), (0, 250), (1020, 250), (0.5, 0)), [
        image(PANEL2, ROUND_SMALL), {"type": "InGameWeaponPanel"}], [
        label("Title", rect((0, 1), (24, -10), (900, 50), (0, 1)), "", 30, SUB, "MiddleLeft", True,
              tag="ingame_weapons"),
        node("weaponStrips", rect((0.5, 0.5), (0, -20), (1000, 150)), [], slots),
        node("dragParent", stretch(), []),
        weapon_slot("templeFlyStrip", active=False),
    ])
    # The cards sit between the title and the Refresh/Props/Stats row: the lower row's buy buttons
    # clear that row.
    cards = node("fourStrips", rect((0.5, 0.5), (0, 200), (1000, 1100)), [], [shop_card(i) for i in range(4)])
    top = [
        label("Title", rect((0.5, 1), (0, -40), (600, 80), (0.5, 1)), "", 60, GOLD, bold=True, tag="ingame_shop_title"),
        crystal_bar(),
    ]
    bottom = [
        button("btnRefreshByCrystal", rect((0, 0), (30, 540), (300, 96), (0, 0)), FACE_BLUE, children=[
            label("Caption", stretch((14, 0), (-120, 0)), "", 32, TEXT, "MiddleLeft", True, tag="ingame_refresh"),
            node("Crystal", rect((1, 0.5), (-96, 0), (34, 40)), [image(CRYSTAL, CRYSTAL_SHAPE)]),
            label("refreshConsumeText", rect((1, 0.5), (-12, 0), (76, 60), (1, 0.5)), "0", 34, TEXT, "MiddleRight",
                  True)]),
        ad_button("btnRefreshByAD", rect((0, 0), (350, 540), (300, 96), (0, 0)), FACE_PURPLE, "ingame_refresh"),
        button("btnViewProps", rect((1, 0), (-200, 540), (160, 96), (1, 0)), GREY, "ingame_props", size=32),
        button("btnViewAtt", rect((1, 0), (-30, 540), (160, 96), (1, 0)), GREY, "ingame_attributes", size=32),
        button("btnContinuePlay", rect((0.5, 0), (0, 60), (560, 140), (0.5, 0)), FACE_GREEN, "ingame_continue", size=56),
        panel_node,
        detail_panel("detailPanel", with_recycle=False),
    ]
    # The equipped weapons' detail panel with the sell button, over the slots.
    panel_node["children"].append(detail_panel("weaponDetailPanel"))
    return screen("InGameShopUI", {}, [dim(color="#0A0E18F0"), safe(top + [cards] + bottom)])


# ---- the level-up choice -----------------------------------------------------------------------
def reel():
    slots = [node("Slot%d" % i, rect((0.5, 0.5), (0, 0), (130, 130)), [image("#FFFFFF", CIRCLE)]) for i in range(5)]
    return node("rollIconAnim", rect((0, 0.5), (110, 0), (150, 150)), [
        image("#131A29", ROUND_SMALL), {"type": "RectMask2D"},
        {"type": "RollIconAnim", "unitHeight": 140, "runningDuration": 1.0, "runRound": 3, "scaleDuration": 0.3,
         "originScale": 1.1, "ease": "OutCubic"}], [
        node("transformDownPoint", rect((0.5, 0.5), (0, 0), (150, 150)), [], [
            node("listSprite", stretch(), [], slots)])])


def intensify_strip(i):
    return node("Strip%d" % i, rect((0.5, 1), (0, -i * 290), (980, 270), (0.5, 1)), [{"type": "IntensifyChooseStrip"}], [
        node("animParentRect", stretch(), [image(PANEL2, ROUND_SMALL)], [
            node("iconFrame", rect((0, 0.5), (110, 0), (176, 176)), [image("#A0A8B0", ROUND_SMALL)]),
            reel(),
            node("icon", rect((0, 1), (214, -26), (52, 52), (0, 1)), [image("#FFFFFF", CIRCLE)]),
            label("textName", rect((0, 1), (280, -24), (480, 60), (0, 1)), "", 40, TEXT, "MiddleLeft", True),
            label("textDes", rect((0, 1), (214, -92), (520, 100), (0, 1)), "", 28, SUB, "UpperLeft"),
            node("Values", rect((0, 0), (214, 24), (520, 54), (0, 0)), [], [
                label("textOldAtt", rect((0, 0.5), (0, 0), (150, 54), (0, 0.5)), "0", 36, TEXT, "MiddleLeft", True),
                node("tipsAddObj", rect((0, 0.5), (160, 0), (70, 56), (0, 0.5)), text(">", 40, GOLD, bold=True)),
                label("textNewAtt", rect((0, 0.5), (250, 0), (200, 54), (0, 0.5)), "0", 36, TEXT, "MiddleLeft",
                      True)]),
            button("btnSelected", rect((1, 0.5), (-24, 0), (200, 110), (1, 0.5)), FACE_GREEN, "ingame_choose", size=40),
        ])])


def upgrade_intensify_ui():
    content = [
        label("Title", rect((0.5, 1), (0, -40), (900, 90), (0.5, 1)), "", 62, GOLD, bold=True, tag="ingame_level_up"),
        crystal_bar(pos=(-40, -150)),
        node("chooseStrips", rect((0.5, 1), (0, -250), (1000, 1160), (0.5, 1)), [],
             [intensify_strip(i) for i in range(4)]),
        button("btnRefresh", rect((0, 0), (30, 200), (320, 100), (0, 0)), FACE_BLUE, children=[
            label("Caption", stretch((14, 0), (-120, 0)), "", 32, TEXT, "MiddleLeft", True, tag="ingame_refresh"),
            node("Crystal", rect((1, 0.5), (-96, 0), (34, 40)), [image(CRYSTAL, CRYSTAL_SHAPE)]),
            label("refreshConsumeText", rect((1, 0.5), (-12, 0), (76, 60), (1, 0.5)), "0", 34, TEXT, "MiddleRight",
                  True)]),
        button("btnRefreshByAd", rect((0, 0), (370, 200), (320, 100), (0, 0)), FACE_PURPLE, children=[
            node("adIcon", rect((0, 0.5), (52, 0), (56, 56)),
                 [image("#FFFFFF", {"shape": "polygon", "points": [[-0.35, 0.45], [0.45, 0], [-0.35, -0.45]]})]),
            label("Label", stretch((90, 6), (-12, -6)), "", 34, TEXT, bold=True, tag="ingame_refresh")]),
        button("btnRefreshByADTicked", rect((0, 0), (370, 200), (320, 100), (0, 0)), FACE_PURPLE, active=False, children=[
            node("ticketIcon", rect((0, 0.5), (52, 0), (64, 44)), [image(GOLD, ROUND_SMALL)]),
            label("Label", stretch((90, 6), (-12, -6)), "", 34, TEXT, bold=True, tag="ingame_refresh")]),
        button("btnPropsView", rect((1, 0), (-200, 200), (160, 100), (1, 0)), GREY, "ingame_props", size=32),
        button("btnAttView", rect((1, 0), (-30, 200), (160, 100), (1, 0)), GREY, "ingame_attributes", size=32),
    ]
    return screen("InGameUpgradeIntensifyUI", {}, [dim(color="#0A0E18F0"), safe(content)])


# ---- boxes -------------------------------------------------------------------------------------
def choose_box_ui():
    fly = node("boxFlyAnim", stretch(), [{"type": "InGameBoxFlyAnim", "flyBoxForm": [0, -800], "flyBoxTo": [0, 120]}], [
        node("rectFlyBox", rect((0.5, 0.5), (0, -800), (120, 100)), [image("#C98A3A", ROUND_SMALL)], active=False),
        node("bigBox", rect((0.5, 0.5), (0, 120), (320, 260)), [image("#C98A3A", ROUND_SMALL)], [
            node("Lid", rect((0.5, 1), (0, 10), (340, 70), (0.5, 1)), [image("#E0A550", ROUND_SMALL)]),
            node("Lock", rect((0.5, 0.5), (0, 20), (60, 70)), [image(GOLD, ROUND_SMALL)])], active=False),
    ])
    context = panel("contextObj", rect((0.5, 0.5), (0, 0), (900, 1100)), [
        label("Title", rect((0.5, 1), (0, -30), (800, 80), (0.5, 1)), "", 54, GOLD, bold=True, tag="ingame_box_found"),
        icon_slot(240, pos=(0, -130), anchor=(0.5, 1)),
        label("textName", rect((0.5, 1), (0, -400), (800, 70), (0.5, 1)), "", 46, TEXT, bold=True),
        label("textTypeStr", rect((0.5, 1), (0, -470), (800, 50), (0.5, 1)), "", 30, SUB),
        label("textDes", rect((0.5, 1), (0, -540), (780, 220), (0.5, 1)), "", 32, SUB, "UpperCenter"),
        button("btnRecycle", rect((0, 0), (40, 200), (380, 110), (0, 0)), FACE_RED, children=[
            label("Caption", stretch((14, 0), (-120, 0)), "", 34, TEXT, "MiddleLeft", True, tag="ingame_recycle"),
            node("Crystal", rect((1, 0.5), (-92, 0), (34, 40)), [image(CRYSTAL, CRYSTAL_SHAPE)]),
            label("recyclePrice", rect((1, 0.5), (-12, 0), (70, 60), (1, 0.5)), "0", 38, TEXT, "MiddleRight", True)]),
        button("btnTake", rect((1, 0), (-40, 200), (380, 110), (1, 0)), FACE_GREEN, "ingame_take", size=44),
        ad_button("btnADDouble", rect((0.5, 0), (0, 50), (520, 110), (0.5, 0)), FACE_PURPLE, "ingame_take_double",
                  extra=[{"type": "CountDownHide", "duration": 5, "image": "CountDown"}]),
    ], active=False)
    # The ad-double button's count-down ring.
    context["children"][-1]["children"].append(
        node("CountDown", rect((1, 0.5), (-20, 0), (60, 60), (1, 0.5)),
             [image(GOLD, CIRCLE, imageType="Filled", fillMethod="Radial360", fillAmount=1)]))
    return screen("InGameChooseBoxUI", {}, [dim(), safe([fly, context])])


def open_ad_box_ui():
    level_up = node("weaponLevelUpPanel", rect((0.5, 1), (0, -140), (700, 260), (0.5, 1)), [{"type": "WeaponLevelUPPanel"}], [
        node("leftFrame", rect((0.5, 0.5), (-200, 0), (220, 220)), [image("#A0A8B0", ROUND_SMALL)],
             [node("leftIcon", stretch((26, 26), (-26, -26)), [image("#FFFFFF", CIRCLE)])]),
        node("Arrow", rect((0.5, 0.5), (0, 0), (110, 90)),
             [image(GOLD, {"shape": "polygon", "points": [[-0.5, 0.2], [0.1, 0.2], [0.1, 0.5], [0.5, 0], [0.1, -0.5],
                                                          [0.1, -0.2], [-0.5, -0.2]]})]),
        node("rightFrame", rect((0.5, 0.5), (200, 0), (220, 220)), [image("#A0A8B0", ROUND_SMALL)],
             [node("rightIcon", stretch((26, 26), (-26, -26)), [image("#FFFFFF", CIRCLE)])]),
    ], active=False)
    other = node("otherObj", rect((0.5, 1), (0, -140), (260, 260), (0.5, 1)), [], [
        node("weaponFrame", stretch(), [image("#A0A8B0", ROUND_SMALL)]),
        node("Inner", stretch((8, 8), (-8, -8)), [image("#131A29", ROUND_SMALL)]),
        node("itemIcon", stretch((30, 30), (-30, -30)), [image("#FFFFFF", CIRCLE)])])
    context = panel("contextObj", rect((0.5, 0.5), (0, 0), (900, 1000)), [
        label("Caption", rect((0.5, 1), (0, -30), (800, 70), (0.5, 1)), "", 46, PURPLE, bold=True, tag="ingame_ad_box"),
        other, level_up,
        label("textTitle", rect((0.5, 1), (0, -430), (800, 70), (0.5, 1)), "", 46, TEXT, bold=True),
        label("textDes", rect((0.5, 1), (0, -510), (780, 220), (0.5, 1)), "", 32, SUB, "UpperCenter"),
        ad_button("btnAdClaim", rect((0.5, 0), (0, 170), (520, 120), (0.5, 0)), FACE_PURPLE, "ingame_claim"),
        button("btnLoseIt", rect((0.5, 0), (0, 40), (300, 90), (0.5, 0)), GREY, "ingame_no_thanks", size=34,
               active=False),
    ], active=False)
    return screen("InGameOpenADBoxUI", {}, [dim(), safe([context])])


def call_character_help_ui():
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (900, 1100)), [
        label("textTitle", rect((0.5, 1), (0, -40), (800, 80), (0.5, 1)), "", 54, GOLD, bold=True),
        node("characterSpawnPoint", rect((0.5, 1), (0, -330), (300, 300)), []),
        label("textDes", rect((0.5, 1), (0, -560), (780, 220), (0.5, 1)), "", 34, SUB, "UpperCenter"),
        ad_button("btnAdClaim", rect((0.5, 0), (0, 180), (520, 120), (0.5, 0)), FACE_PURPLE, "ingame_call_help"),
        button("btnLoseIt", rect((0.5, 0), (0, 50), (300, 90), (0.5, 0)), GREY, "ingame_no_thanks", size=34,
               active=False),
    ])
    return screen("InGameCallCharacterHelpUI", {}, [dim(), safe([context])])


# ---- revive ------------------------------------------------------------------------------------
def revive_ui():
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (860, 1100)), [
        label("Title", rect((0.5, 1), (0, -40), (760, 90), (0.5, 1)), "", 60, RED, bold=True, tag="ingame_revive_title"),
        node("Ring", rect((0.5, 1), (0, -170), (240, 240), (0.5, 1)), [image("#0E1320", CIRCLE)], [
            node("Edge", stretch((8, 8), (-8, -8)), [image(RED, {"shape": "ring", "thickness": 0.12})]),
            label("countDownText", stretch(), "5", 120, TEXT, bold=True)]),
        ad_button("btnUseAdRevive", rect((0.5, 1), (0, -480), (560, 120), (0.5, 1)), FACE_PURPLE, "ingame_revive_free"),
        button("btnUseCoinRevive", rect((0.5, 1), (0, -630), (560, 120), (0.5, 1)), FACE_GREEN, "ingame_revive_coin",
               size=40),
        button("btnUseGemRevive", rect((0.5, 1), (0, -630), (560, 120), (0.5, 1)), FACE_BLUE, children=[
            label("Caption", stretch((20, 0), (-200, 0)), "", 40, TEXT, "MiddleLeft", True, tag="ingame_revive_gem"),
            node("Gem", rect((1, 0.5), (-160, 0), (44, 44)), [image("#8FE3FF", {"shape": "polygon", "points": [
                [0, 0.5], [0.5, 0], [0, -0.5], [-0.5, 0]]})]),
            label("textDiamonNeed", rect((1, 0.5), (-16, 0), (120, 60), (1, 0.5)), "x80", 40, TEXT, "MiddleRight",
                  True)]),
        button("btnClose", rect((0.5, 0), (0, 60), (360, 100), (0.5, 0)), GREY, "ingame_give_up", size=36),
    ])
    return screen("InGamePlayerReviveUI", {}, [dim(), safe([context])])


# ---- results -----------------------------------------------------------------------------------
def goods_slot(name):
    return node(name, rect((0.5, 0.5), (0, 0), (180, 180)), [{"type": "InGameRewardGoodsStrip"}], [
        node("frameBg", stretch(), [image("#A0A8B0", ROUND_SMALL)]),
        node("Inner", stretch((6, 6), (-6, -6)), [image("#131A29", ROUND_SMALL)]),
        node("image", stretch((30, 40), (-30, -20)), [image("#FFFFFF", CIRCLE)]),
        label("textNum", rect((0.5, 0), (0, 6), (170, 40), (0.5, 0)), "x0", 30, TEXT, "MiddleCenter", True)])


def special_line(name, x):
    return node(name, rect((0.5, 1), (x, -80), (380, 90), (0.5, 1)), [image(PANEL3, ROUND), {"type": "InGameRewardSpecialStrip"}], [
        node("coinObj", rect((0, 0.5), (50, 0), (56, 56)), [image(COIN, CIRCLE)]),
        node("expObj", rect((0, 0.5), (50, 0), (56, 56)), [image("#7FE36B", {"shape": "polygon", "points": [
            [0, 0.5], [0.15, 0.15], [0.5, 0.1], [0.22, -0.12], [0.3, -0.5], [0, -0.28], [-0.3, -0.5], [-0.22, -0.12],
            [-0.5, 0.1], [-0.15, 0.15]]})], active=False),
        node("inLimitTimeObj", rect((1, 1), (0, 0), (30, 30), (1, 1)), [image(RED, CIRCLE)], active=False),
        label("textNum", stretch((100, 0), (-20, 0)), "x0", 44, TEXT, "MiddleLeft", True)])


def reward_panel():
    slots = []
    for i in range(8):
        s = goods_slot("Slot%d" % i)
        s["components"][0]["anchoredPosition"] = [-330 + (i % 4) * 220, 105 - (i // 4) * 210]
        slots.append(s)
    return node("displayPanel", stretch(), [{"type": "InGameRewardDisplayPanel"}], [
        special_line("coinObject", -200), special_line("expObject", 200),
        node("goodsStrip", rect((0.5, 1), (0, -190), (900, 420), (0.5, 1)), [], slots)])


def result_ui(win):
    name = "InGameWinUI" if win else "InGameFailedUI"
    title_color = GOLD if win else RED
    particle = node("winParticle", stretch(), [], [
        node("Spark%d" % i, rect((0.5, 0.5), (x, y), (s, s)), [image(c, CIRCLE)])
        for i, (x, y, s, c) in enumerate([(-380, 700, 40, GOLD), (360, 740, 30, CRYSTAL), (-300, 560, 24, "#FF8FB1"),
                                          (320, 600, 44, GOLD), (0, 820, 28, "#7FE36B"), (-440, 420, 20, CRYSTAL),
                                          (440, 460, 26, "#FF8FB1")])], active=False)
    title = node("title", rect((0.5, 0.5), (0, 640), (820, 180)), [image(title_color, ROUND)], [
        label("Text", stretch(), "", 92, "#0E1320" if win else TEXT, bold=True,
              tag="ingame_victory" if win else "ingame_defeat")])
    weapon_panel = node("weaponPanel", rect((0.5, 0.5), (0, 380), (960, 200)), [image(PANEL, ROUND_SMALL)], [
        label("textChapterNum", rect((0.5, 1), (0, -20), (900, 70), (0.5, 1)), "", 48, TEXT, bold=True),
        label("KillCaption", rect((0.5, 0), (-80, 24), (400, 70), (1, 0)), "", 36, SUB, "MiddleRight",
              tag="ingame_kill_monster"),
        label("textKillMonster", rect((0.5, 0), (-50, 24), (400, 70), (0, 0)), "0", 44, GOLD, "MiddleLeft", True)])
    award_panel = node("awardPanel", rect((0.5, 0.5), (0, -80), (960, 700)), [image(PANEL, ROUND_SMALL)], [
        label("Caption", rect((0.5, 1), (0, -10), (600, 60), (0.5, 1)), "", 38, SUB, bold=True, tag="ingame_rewards"),
        reward_panel()])
    chest = node("chestPanel", rect((0.5, 0.5), (0, -540), (600, 170)), [], [
        node("endChestPanel", stretch(), [image(PURPLE, ROUND)], [
            button("btnPeekChest", stretch((8, 8), (-8, -8)), "#6A3FD8", children=[
                node("Chest", rect((0, 0.5), (80, 0), (110, 90)), [image("#C98A3A", ROUND_SMALL)]),
                label("Caption", stretch((150, 0), (-20, 0)), "", 40, TEXT, "MiddleLeft", True,
                      tag="ingame_open_chest")])])])
    # The side buttons are the animation's left and right blocks; the screen reaches them by path.
    left = button("buttonLeft", rect((0.5, 0.5), (-452, -540), (150, 150)), GREY, "ingame_attributes", size=26)
    right = button("buttonRight", rect((0.5, 0.5), (452, -540), (150, 150)), GREY, "ingame_props", size=26)
    ok_children = [button("btnOK", stretch(), FACE_GREEN, "common_ok", size=56)]
    if not win:
        ok_children = [button("btnOK", rect((0, 0.5), (0, 0), (330, 140), (0, 0.5)), FACE_GREEN, "ingame_try_later", size=44),
                       button("btnBackHome", rect((1, 0.5), (0, 0), (330, 140), (1, 0.5)), FACE_BLUE, "ingame_back_home",
                              size=44)]
    ok = node("buttonOk", rect((0.5, 0.5), (0, -760), (700 if not win else 480, 140)), [{"type": "CanvasGroup"}],
              ok_children)
    comp = {"btnAttView": "Safe/buttonLeft", "btnPropsView": "Safe/buttonRight"}
    anim = {"type": "InGameWinUIEnterAnim" if win else "InGameFailedUIEnterAnim", "mask": "mask"}
    children = [node("mask", stretch(), [image("#000000FF", raycast=True)]), particle,
                safe([title, weapon_panel, award_panel, chest, left, right, ok])]
    return screen(name, comp, children, extra=[anim])


def end_chest_ui():
    rows = []
    for i in range(2):
        s = goods_slot("Row%d" % i)
        s["components"][0]["anchoredPosition"] = [-130 + i * 260, 0]
        s["components"][0]["sizeDelta"] = [220, 220]
        rows.append(s)
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (860, 900)), [
        label("Title", rect((0.5, 1), (0, -40), (760, 90), (0.5, 1)), "", 56, GOLD, bold=True, tag="ingame_bonus_chest"),
        node("strips", rect((0.5, 0.5), (0, 80), (600, 240)), [], rows),
        ad_button("btnClaim", rect((0.5, 0), (0, 170), (520, 120), (0.5, 0)), FACE_PURPLE, "ingame_claim"),
        button("btnLose", rect((0.5, 0), (0, 40), (300, 90), (0.5, 0)), GREY, "ingame_no_thanks", size=34,
               active=False),
    ])
    return screen("InGameEndADChestUI", {}, [dim(), safe([context])])


# ---- pause and settings ------------------------------------------------------------------------
def toggle(name, y, caption_tag):
    return node(name, rect((0.5, 1), (0, y), (700, 120), (0.5, 1)), [image(PANEL2, ROUND_SMALL),
                                                                      {"type": "ToggleButton", "button": "Switch",
                                                                       "onObject": "Switch/On", "offObject": "Switch/Off"}], [
        label("Caption", rect((0, 0.5), (30, 0), (400, 80), (0, 0.5)), "", 40, TEXT, "MiddleLeft", True, tag=caption_tag),
        node("Switch", rect((1, 0.5), (-30, 0), (180, 84), (1, 0.5)), [image("#0E1320", ROUND, raycast=True),
                                                                        {"type": "Button"}], [
            node("On", stretch(), [image(GREEN, ROUND)], [
                node("Knob", rect((1, 0.5), (-8, 0), (68, 68), (1, 0.5)), [image(TEXT, CIRCLE)])]),
            node("Off", stretch(), [image(GREY, ROUND)], [
                node("Knob", rect((0, 0.5), (8, 0), (68, 68), (0, 0.5)), [image(TEXT, CIRCLE)])], active=False)])])


def pause_ui():
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (860, 1160)), [
        label("Title", rect((0.5, 1), (0, -40), (760, 90), (0.5, 1)), "", 64, GOLD, bold=True, tag="ingame_paused"),
        toggle("toggleMusic", -170, "ingame_music"),
        toggle("toggleSounds", -310, "ingame_sounds"),
        button("btnPreviewProps", rect((0.5, 1), (-180, -480), (330, 110), (0.5, 1)), GREY, "ingame_props", size=38),
        button("btnSetting", rect((0.5, 1), (180, -480), (330, 110), (0.5, 1)), GREY, "ingame_settings", size=38),
        button("btnClose", rect((0.5, 0), (0, 200), (560, 130), (0.5, 0)), FACE_GREEN, "ingame_resume", size=50),
        button("btnBack", rect((0.5, 0), (0, 50), (360, 100), (0.5, 0)), FACE_RED, "exit", size=40),
    ])
    return screen("InGamePauseUI", {}, [dim(), safe([context])])


def setting_ui():
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (820, 860)), [
        label("Title", rect((0.5, 1), (0, -40), (700, 90), (0.5, 1)), "", 58, GOLD, bold=True, tag="ingame_settings"),
        toggle("toggleSounds", -170, "ingame_sounds"),
        toggle("toggleVibration", -310, "ingame_vibration"),
        button("btnHome", rect((0.5, 0), (-180, 180), (330, 110), (0.5, 0)), FACE_RED, "ingame_back_home", size=38),
        button("btnRestart", rect((0.5, 0), (180, 180), (330, 110), (0.5, 0)), GREY, "ingame_restart", size=38),
        button("btnClose", rect((0.5, 0), (0, 40), (360, 100), (0.5, 0)), FACE_GREEN, "ingame_resume", size=40),
    ])
    return screen("InGameSettingUI", {}, [dim(), safe([context])])


# ---- attribute and props panels ----------------------------------------------------------------
ATT_ROWS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 18, 19, 20, 21, 23, 24, 26, 36, 37, 38, 40, 41, 42, 46,
            50, 51, 52]


def att_view_ui(att_tags):
    rows = []
    for i, att in enumerate(ATT_ROWS):
        col, row = i % 2, i // 2
        rows.append(node("Att%d" % att, rect((0.5, 1), (-235 + col * 470, -row * 80), (450, 70), (0.5, 1)), [
            image(PANEL2, ROUND_SMALL, raycast=True), {"type": "Button"}, {"type": "InGameAttributeStrip", "attID": att,
                                                                           "btnClick": "."}], [
            label("Name", stretch((20, 0), (-130, 0)), "", 30, SUB, "MiddleLeft", tag=att_tags.get(att), best_fit=True),
            label("value", stretch((320, 0), (-20, 0)), "0", 34, TEXT, "MiddleRight", True)]))
    popup = node("detailPanel", rect((0, 0), (100, 900), (520, 300), (0, 1)), [{"type": "AttributesDetailPanel"}], [
        node("bgRect", stretch(), [image("#0E1320", ROUND_SMALL, raycast=True)]),  # an opaque bubble
        label("name", rect((0.5, 1), (0, -20), (460, 56), (0.5, 1)), "", 36, GOLD, bold=True),
        label("textDes", rect((0.5, 1), (0, -86), (470, 190), (0.5, 1)), "", 28, SUB, "UpperLeft"),
        button("btnClose", rect((1, 1), (-8, -8), (56, 56), (1, 1)), GREY, caption="X", size=28, sprite=CIRCLE)],
        active=False)
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (1000, 1600)), [
        label("Title", rect((0.5, 1), (0, -30), (800, 80), (0.5, 1)), "", 54, GOLD, bold=True, tag="ingame_attributes"),
        button("btnClose", rect((1, 1), (-20, -20), (90, 90), (1, 1)), GREY, caption="X", size=40, sprite=CIRCLE),
        node("attributePanel", stretch((0, 0), (0, -130)), [{"type": "InGameAttributePanel"}], [
            node("allStrips", rect((0.5, 1), (0, 0), (960, 1300), (0.5, 1)),
                 [{"type": "GridLayoutGroup", "cellSize": [460, 70], "spacing": [20, 12], "childAlignment": "UpperCenter",
                   "constraint": "FixedColumnCount", "constraintCount": 2}], rows), popup]),
    ])
    return screen("InGameAttViewUI", {}, [dim(), safe([context])])


def props_package_ui():
    context = panel("Panel", rect((0.5, 0.5), (0, 0), (1000, 1400)), [
        label("Title", rect((0.5, 1), (0, -30), (800, 80), (0.5, 1)), "", 54, GOLD, bold=True, tag="ingame_props"),
        button("btnClose", rect((1, 1), (-20, -20), (90, 90), (1, 1)), GREY, caption="X", size=40, sprite=CIRCLE),
        node("parent", rect((0.5, 1), (0, -140), (940, 1000), (0.5, 1)),
             [{"type": "GridLayoutGroup", "cellSize": [170, 170], "spacing": [20, 20], "childAlignment": "UpperLeft",
               "padding": [10, 10, 10, 10]}]),
        # Shown while the player holds no props.
        label("emptyText", rect((0.5, 1), (0, -400), (860, 120), (0.5, 1)), "", 36, SUB, tag="ingame_no_props",
              active=False),
        node("detailPanel", rect((0.5, 0), (0, 30), (920, 230), (0.5, 0)), [image("#0E1320F8", ROUND_SMALL),
                                                                              {"type": "InGamePropsDetailPanel"}], [
            label("textName", rect((0.5, 1), (0, -16), (860, 56), (0.5, 1)), "", 38, GOLD, bold=True),
            label("textDes", rect((0.5, 1), (0, -80), (860, 140), (0.5, 1)), "", 30, SUB, "UpperLeft")], active=False),
    ])
    return screen("InGamePropsPackage", {}, [dim(), safe([context])])


def props_strip():
    return {"name": "PropsPackageStrip", "components": [
        rect((0, 1), (0, 0), (170, 170), (0, 1)), image("#0E1320", ROUND_SMALL, raycast=True), {"type": "Button"},
        {"type": "PropsPackageStrip", "btnClick": "."}], "children": [
        node("iconFrame", stretch((2, 2), (-2, -2)), [image("#A0A8B0", ROUND_SMALL)],
             [node("Inner", stretch((6, 6), (-6, -6)), [image("#131A29", ROUND_SMALL)])]),
        node("icon", stretch((26, 26), (-26, -26)), [image("#FFFFFF", CIRCLE)]),
        label("textNum", rect((1, 0), (-10, 6), (100, 40), (1, 0)), "x2", 30, TEXT, "MiddleRight", True)]}


# ---- the in-battle tutorial --------------------------------------------------------------------
SCREENS = "BattleScreens/BattleCanvas/"
PICK = SCREENS + "InGameWeaponSelectedUI/Safe/Panel/"
SHOP = SCREENS + "InGameShopUI/Safe/"
CARDS = [SHOP + "fourStrips/Card%d" % i for i in range(4)]
# (position, text, where the bubble would sit, taps go through, what it explains): the bubble moves
# from its place as little as it takes to leave what it explains readable, inside the safe area.
TUTORIAL_PAGES = [
    (0, "ingame_tutorial_input", (0, -200), True, []),
    (1, "ingame_tutorial_selected_weapon", (0, -860), True,
     [PICK + n for n in ("Title", "Hero", "Preview", "strips", "textWeaponName", "textWeaponDes", "btnOK")]),
    (2, "ingame_tutorial_shop_purchase", (0, -400), False, CARDS),
    (3, "ingame_tutorial_find_item", (0, 700), False, [SCREENS + "InGameChooseBoxUI/Safe/contextObj"]),
    (4, "ingame_tutorial_upgrade", (0, -555), False, [SCREENS + "InGameUpgradeIntensifyUI/Safe/chooseStrips"]),
    (5, "ingame_tutorial_refresh_shop", (0, -230), False, [SHOP + "btnRefreshByCrystal", SHOP + "btnRefreshByAD"]),
    (6, "ingame_tutorial_purchase_same_weapon", (0, -400), False, CARDS),
    (7, "ingame_tutorial_weapon_merge", (0, -360), True, [SHOP + "WeaponPanel"]),
    (8, "ingame_tutorial_view_props", (0, -230), False, [SHOP + "btnViewProps"]),
    (9, "ingame_tutorial_view_att", (0, -230), False, [SHOP + "btnViewAtt"]),
]


def tutorial_ui():
    pages = []
    for pos, tag, bubble, special, explains in TUTORIAL_PAGES:
        pages.append(node("Page%d" % pos, stretch(), [{"type": "InGameTutorialPage", "pos": pos,
                                                        "useSpecialDisableInput": special, "parent": ".",
                                                        "bubble": "Bubble", "explains": explains}], [
            node("Bubble", rect((0.5, 0.5), bubble, (900, 170)), [image("#FFFFFFF2", ROUND_SMALL)], [
                label("textDes", stretch((30, 14), (-30, -14)), "", 38, "#1B2233", bold=True, tag=tag,
                      best_fit=True)]),
            node("handRect", rect((0.5, 0.5), (0, 0), (110, 110)), [image(GOLD, {"shape": "ring", "thickness": 0.3})], [
                node("Finger", rect((0.5, 0.5), (40, -60), (44, 90)), [image(TEXT, ROUND)])], active=False)],
            active=False))
    # The blocker is a mask: a hint with a target lets taps through on the target only.
    mask = dict(image("#00000070", raycast=True), type="InGameTutorialMask")
    return screen("InGameTutorialUI", {}, [node("imageDisableInput", stretch(), [mask]),
                                           node("pages", stretch(), [], pages)])


# ---- the battle's on-screen joystick -----------------------------------------------------------
def joystick_ui():
    """The touch area under the battle screens (any drag on the battlefield steers), with the ring
    that appears where the finger goes down and the knob that follows it."""
    ring = node("Ring", rect((0, 0), (0, 0), (240, 240)), [image("#FFFFFF", {"shape": "ring", "thickness": 0.12})], [
        node("Knob", rect((0.5, 0.5), (0, 0), (110, 110)), [image("#FFFFFF", CIRCLE)])])
    area = node("Area", stretch(), [image("#00000000", raycast=True),
                                    {"type": "JoystickUI", "ring": "Ring", "knob": "Ring/Knob", "transparency": 0.9}],
                [ring])
    return {"name": "Joystick", "components": [
        stretch(), {"type": "Canvas", "sortingOrder": 5},
        {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0}], "children": [area]}


def main():
    with open(os.path.join(ASSETS, "config", "AttDataConfig.json")) as f:
        att_tags = {row["IntID"]: row["NameTag"] for row in json.load(f)}
    for doc in [playing_ui(), top_display_ui(), pos_tips_ui(), screen_tips_strip(), daily_challenge_ui(), weapon_selected_ui(), shop_ui(),
                upgrade_intensify_ui(), choose_box_ui(), open_ad_box_ui(), call_character_help_ui(), revive_ui(),
                result_ui(True), result_ui(False), end_chest_ui(), pause_ui(), setting_ui(), att_view_ui(att_tags),
                props_package_ui(), props_strip(), tutorial_ui(), joystick_ui()]:
        write(doc)


if __name__ == "__main__":
    main()
