#!/usr/bin/env python3
"""Writes the hero screens' templates and texts from the layout below:

  assets/ui/HomeCharacterUI.json     the hero page: the viewed hero on a stage, the hero list and the
                                     level-up panel under two tabs, the confirm and property buttons
  assets/ui/HomePropertyPage.json    the hero's attribute list with its explanation popup
  assets/ui/HomeUnlockHeroPage.json  the new-hero announcement
  assets/ui/hero/CharacterStrip.json, assets/ui/hero/NumericalStrip.json   the two row templates
  assets/ui/HomeNewPlayerGuideUI.json  the home tutorial's dim layer and pointing hand

and the block of assets/strings/strings-en.xml and strings-cn.xml between the "hero screens"
markers (tags another block already has are left to it).

Pages are laid out on the 1080 x 1920 portrait reference canvas; nodes are named after the fields
that point at them.

Run from the repository root:  python3 scripts/ui/gen_hero_screens.py
"""
import json
import os

import ui_nodes
from ui_nodes import CIRCLE, ROUND, ROUND_SMALL, rect, stretch, write
from ui_nodes import FACE_BLUE, FACE_GREEN, caption_colour
from ui_nodes import compact_node as node, fit_label as label, fit_text as text, sprite_image as image

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

DIM = "#05070CB8"
PANEL = "#1B2233F5"
PANEL2 = "#273149"
PANEL3 = "#323D59"
STAGE = "#2E3B5C"
GOLD = "#FFC83D"
GREEN = "#35C46A"
RED = "#E5484D"
BLUE = "#3D7BFF"
PURPLE = "#8E5BFF"
GREY = "#5A6478"
TEXT = "#FFFFFF"
SUB = "#B8C2D6"

HEART = {"shape": "circle"}
SWORD = {"shape": "polygon", "points": [[0, 0.5], [0.14, 0.2], [0.14, -0.3], [0.35, -0.3], [0.35, -0.4],
                                        [-0.35, -0.4], [-0.35, -0.3], [-0.14, -0.3], [-0.14, 0.2]]}
LOCK = {"shape": "box", "cornerRadius": 0.25}
CHECK = {"shape": "polygon", "points": [[-0.5, 0], [-0.2, -0.35], [0.5, 0.4], [0.35, 0.5], [-0.2, -0.1], [-0.38, 0.12]]}

# The heroes of the unlock page's portraits, Normal first, with the body colours of their battle
# models, so a hero looks the same on every screen.
HEROES = [("Normal", "#5AA9E6"), ("Ranger", "#6CC46C"), ("Warmonger", "#D9534F"), ("Master", "#9B6BD9"),
          ("MechanicalExpert", "#E0A030"), ("SingleArm", "#C0C0C0"), ("Ghost", "#B0E0F0"), ("Berserker", "#A03030"),
          ("Alchemist", "#50B0A0"), ("Robot", "#8090A0")]


def hero_portrait(name, color):
    """A hero's portrait: its picture in its colour on a dark disc ringed in white, one sprite."""
    return {"shape": "group", "pixelsPerUnit": 256, "parts": [
        {"shape": "circle", "size": [1, 1], "pixelsPerUnit": 256, "color": "#1A2133", "outline": 6, "outlineColor": "#FFFFFF", "offset": [0, 0]},
        {"shape": "icon", "size": [0.72, 0.72], "pixelsPerUnit": 256, "color": color, "icon": "Heroes/" + name, "outline": 4,
         "outlineColor": "#10131C", "offset": [0, 0]}]}

# The attribute rows of the property page (attribute ids, in order).
ATT_ROWS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 18, 19, 20, 21, 23, 24, 26, 36, 37, 38, 40, 41, 42, 46,
            50, 51, 52]


TEXTS = {
    "merge": ("Merge", "合成"),
    "select": ("Select", "选择"),
    "selected": ("Selected", "已选择"),
    "hero_selected": ("Hero selected for battle", "已选择出战英雄"),
    "not_enough_hero_pieces": ("Not enough hero fragments", "英雄碎片不足"),
    "hero_level_up_short": ("Not enough {0}: {1} held, {2} needed", "{0}不足：拥有 {1}，需要 {2}"),
    "coin_have_not": ("Not enough coins", "金币不足"),
    "energy_have_no": ("Not enough energy cores", "能量核心不足"),
    "max_level": ("Already at the highest level", "已达到最高等级"),
    "new_hero_tip": ("New hero: {0}!", "获得新英雄：{0}！"),
    "hero_page_title": ("Heroes", "英雄"),
    "hero_tab_list": ("Heroes", "英雄"),
    "hero_tab_upgrade": ("Level up", "升级"),
    "hero_upgrade": ("Level up", "升级"),
    "hero_health": ("Health", "生命"),
    "hero_attack": ("Attack", "攻击"),
    "hero_talent": ("Talent", "天赋"),
    "hero_talent_levels": ("Talents by level", "等级天赋"),
    "hero_upgrade_cost": ("Cost of the next level", "升级消耗"),
    "hero_property": ("Attributes", "属性"),
    "hero_property_title": ("Hero attributes", "英雄属性"),
    "hero_property_tip": ("Tap an attribute to see what it does", "点击属性查看说明"),
    "new_hero_close": ("Great!", "太好了！"),
    "tap_to_close": ("Tap anywhere to close", "点击任意处关闭"),
}


# ---- builders ----------------------------------------------------------------------------------


def button(name, rt, color, caption_tag=None, caption="", size=40, children=(), sprite=ROUND, extra=(),
           caption_name="Label"):
    kids = []
    if caption_tag or caption:
        kids.append(label(caption_name, stretch((10, 6), (-10, -6)), caption, size, caption_colour(color), bold=True,
                          tag=caption_tag, best_fit=True))
    kids += list(children)
    return node(name, rt, [image(color, sprite, raycast=True), {"type": "Button"}] + list(extra), kids)


def page(name, group, children, close="", background=""):
    comp = {"type": name, "group": group}
    if close:
        comp["closeButton"] = close
    if background:
        comp["backGround"] = background
    return {"name": name, "active": False, "components": [stretch(), comp], "children": children}


def tab(name, pos, tag, default):
    """A MutexButton tab: a dark normal look and a gold selected look."""
    return node(name, rect((0.5, 1), pos, (470, 110), (0.5, 1)),
                [image("#00000000", raycast=True), {"type": "Button"},
                 {"type": "MutexButton", "isDefualt": default}], [
        node("_normal", stretch(), [image(PANEL2, ROUND)], [
            label("Label", stretch((10, 6), (-10, -6)), "", 42, SUB, bold=True, tag=tag, best_fit=True)]),
        node("_seletct", stretch(), [image(GOLD, ROUND)], [
            label("Label", stretch((10, 6), (-10, -6)), "", 42, "#1B2233", bold=True, tag=tag, best_fit=True)],
             active=False)])


def stat(name, pos, icon, color, tag):
    return node(name + "Row", rect((0, 1), pos, (330, 80), (0, 1)), [image("#0E1320C0", ROUND)], [
        node("Icon", rect((0, 0.5), (45, 0), (54, 54)), [image(color, icon)]),
        label("Caption", rect((0, 0.5), (80, 0), (120, 60), (0, 0.5)), "", 28, SUB, "MiddleLeft", tag=tag,
              best_fit=True),
        label(name, rect((1, 0.5), (-20, 0), (130, 60), (1, 0.5)), "0", 40, TEXT, "MiddleRight", True)])


# ---- the hero page -----------------------------------------------------------------------------
def stage():
    """The top part of the info panel: the viewed hero, its name, level, stats and talent."""
    return node("Stage", rect((0.5, 1), (0, -170), (1020, 820), (0.5, 1)), [image(STAGE, ROUND_SMALL)], [
        node("Floor", rect((0.5, 0.5), (0, -190), (520, 110)), [image("#00000040", CIRCLE)]),
        node("_characterNode", rect((0.5, 0.5), (0, -200), (10, 10))),
        label("_name", rect((0.5, 1), (0, -24), (700, 80), (0.5, 1)), "", 56, GOLD, bold=True, best_fit=True),
        label("_level", rect((0.5, 1), (0, -100), (300, 56), (0.5, 1)), "Lv.1", 40, TEXT, bold=True),
        stat("_health", (24, -180), HEART, RED, "hero_health"),
        stat("_attack", (24, -275), SWORD, GOLD, "hero_attack"),
        button("_propertyButton", rect((1, 1), (-24, -180), (250, 90), (1, 1)), FACE_BLUE, "hero_property", size=36),
        node("Talent", rect((0.5, 0), (0, 20), (980, 170), (0.5, 0)), [image("#0E1320C0", ROUND_SMALL)], [
            label("Caption", rect((0, 1), (24, -10), (300, 44), (0, 1)), "", 30, GOLD, "MiddleLeft", True,
                  tag="hero_talent"),
            label("_talentTexts", stretch((24, 10), (-24, -56)), "", 32, TEXT, "UpperLeft")]),
        node("_upgradeEffect", rect((0.5, 0.5), (0, -120), (10, 10)),
             [{"type": "ParticleEmitter", "playOnAwake": False, "loop": False, "duration": 0.6, "rate": 0,
               "burst": 40, "lifetime": 0.8, "speed": 3, "spread": 360, "size": [0.15, 0.02],
               "colorOverLife": [[0, "#FFE27A"], [1, "#FFC83D00"]]}]),
    ])


def special_skill():
    """The level-up panel: the talent list by level, the next level's cost and the level-up button."""
    talent_list = node("_leftNumerical", rect((0.5, 1), (0, -10), (1020, 500), (0.5, 1)),
                       [{"type": "HeroUpgrade", "numericalStrip": "ui/hero/NumericalStrip"}], [
        label("Caption", rect((0, 1), (24, 0), (500, 50), (0, 1)), "", 32, GOLD, "MiddleLeft", True,
              tag="hero_talent_levels"),
        label("_level", rect((1, 1), (-24, 0), (300, 50), (1, 1)), "LV.1", 36, TEXT, "MiddleRight", True),
        node("_rectScrollView", rect((0.5, 1), (0, -60), (1020, 440), (0.5, 1)),
             [image(PANEL2, ROUND_SMALL, raycast=True), {"type": "RectMask2D"},
              {"type": "ScrollRect", "content": "_content", "horizontal": False, "vertical": True,
               "movementType": "Clamped"}], [
            node("_content", rect((0.5, 1), (0, 0), (1000, 0), (0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "spacing": 10, "padding": [10, 10, 10, 10],
                   "childControlWidth": True, "childControlHeight": False, "childForceExpandWidth": True,
                   "childForceExpandHeight": False},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])]),
        node("_materials", rect((0.5, 1), (0, -520), (1020, 330), (0.5, 1)), [], [
            label("CostCaption", rect((0, 1), (24, 0), (600, 50), (0, 1)), "", 32, GOLD, "MiddleLeft", True,
                  tag="hero_upgrade_cost"),
            node("_materialStrips", rect((0.5, 1), (-150, -60), (640, 200), (0.5, 1)),
                 [{"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleLeft",
                   "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                   "childForceExpandHeight": False}]),
            button("_upgrade", rect((1, 1), (-24, -80), (320, 150), (1, 1)), FACE_GREEN, "hero_upgrade", size=48),
        ]),
    ])
    return node("_specialSkill", rect((0.5, 1), (0, -1130), (1020, 860), (0.5, 1)), [], [talent_list], active=False)


def select_character():
    grid = node("_selectContent", rect((0.5, 1), (0, -10), (1000, 500), (0.5, 1)),
                [{"type": "GridLayoutGroup", "cellSize": [184, 236], "spacing": [20, 20],
                  "childAlignment": "UpperCenter", "constraint": "FixedColumnCount", "constraintCount": 5}])
    confirm = button("_sureSelectButton", rect((0.5, 0), (0, 30), (520, 150), (0.5, 0)), FACE_GREEN, children=[
        label("_sureSelect", stretch((10, 6), (-10, -6)), "", 52, TEXT, bold=True, best_fit=True)])
    return node("_selectCharacter", rect((0.5, 1), (0, -1130), (1020, 700), (0.5, 1)), [], [grid, confirm])


def character_ui():
    info = node("_characterInfoUI", stretch(), [{"type": "CharacterInfoUI", "upgradeAudio": "LevelUp",
                                                 "materialRows": 3}], [stage(), special_skill()])
    tabs = node("Tabs", rect((0.5, 1), (0, -1005), (1000, 110), (0.5, 1)), [], [
        tab("_changeCharacter", (-250, 0), "hero_tab_list", True),
        tab("_switchUpgrade", (250, 0), "hero_tab_upgrade", False)])
    top = node("Top", rect((0.5, 1), (0, 0), (1080, 160), (0.5, 1)), [], [
        label("Title", rect((0.5, 0.5), (0, -10), (600, 90)), "", 60, GOLD, bold=True, tag="hero_page_title"),
        button("CloseButton", rect((1, 0.5), (-30, -10), (100, 100), (1, 0.5)), GREY, caption="X", size=48,
               sprite=CIRCLE)])
    content = node("Content", stretch(), [image(PANEL, ROUND_SMALL, raycast=True)], [top, info, tabs, select_character()])
    safe = node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [content])
    mask = node("_maskButton", stretch(), [image(DIM, raycast=True), {"type": "Button"}])
    return page("HomeCharacterUI", "PopPage", [mask, safe], close="Safe/Content/Top/CloseButton") | {
        "components": [stretch(), {"type": "HomeCharacterUI", "group": "PopPage",
                                   "closeButton": "Safe/Content/Top/CloseButton",
                                   "characterStrip": "ui/hero/CharacterStrip"}]}


def character_strip():
    badge = node("_redPoint", rect((1, 1), (-6, -6), (40, 40), (1, 1)),
                 [image(RED, CIRCLE), {"type": "RedPointNode"}])
    tip = node("_unlcokTip", rect((0.5, 1), (0, 14), (150, 44), (0.5, 1)), [image(FACE_GREEN, ROUND)], [
        label("Label", stretch((6, 2), (-6, -2)), "", 26, TEXT, bold=True, tag="merge", best_fit=True)],
        active=False)
    return {"name": "CharacterStrip", "active": False,
            "components": [rect((0, 1), (0, 0), (184, 236), (0, 1)), image("#00000000", raycast=True),
                           {"type": "Button"}, {"type": "MutexButton"}, {"type": "CharacterStrip"}],
            "children": [
                node("_normal", stretch(), [image(PANEL3, ROUND_SMALL)]),
                node("_seletct", stretch((-6, -6), (6, 6)), [image(GOLD, ROUND_SMALL)], active=False),
                node("_frame", stretch((8, 8), (-8, -8)), [image("#A0A8B0", ROUND_SMALL)]),
                node("Inner", stretch((16, 60), (-16, -16)), [image("#131A29", ROUND_SMALL)]),
                node("_icon", rect((0.5, 1), (0, -26), (130, 130), (0.5, 1)), [image(TEXT, CIRCLE)]),
                label("_info", rect((0.5, 0), (0, 12), (170, 48), (0.5, 0)), "", 32, TEXT, bold=True, best_fit=True),
                tip, badge]}


def numerical_strip():
    return {"name": "NumericalStrip", "active": False,
            "components": [rect((0.5, 1), (0, 0), (1000, 96), (0.5, 1)), image(PANEL3, ROUND_SMALL),
                           {"type": "LayoutElement", "preferredHeight": 96}, {"type": "NumericalStrip"}],
            "children": [
                label("_levelText", rect((0, 0.5), (20, 0), (150, 70), (0, 0.5)), "Lv.1", 38, GOLD, "MiddleLeft", True),
                label("_info", stretch((180, 6), (-110, -6)), "", 30, TEXT, "MiddleLeft", best_fit=True),
                node("_lock", rect((1, 0.5), (-30, 0), (56, 56), (1, 0.5)), [image(GREY, LOCK)]),
                node("_unlcok", rect((1, 0.5), (-30, 0), (56, 56), (1, 0.5)), [image(GREEN, CHECK)], active=False)]}


# ---- the property page -------------------------------------------------------------------------
def property_page(att_tags):
    rows = []
    for att in ATT_ROWS:
        rows.append(node("Att%d" % att, rect((0.5, 1), (0, 0), (450, 70), (0.5, 1)), [
            image(PANEL2, ROUND_SMALL, raycast=True), {"type": "Button"},
            {"type": "InGameAttributeStrip", "attID": att, "btnClick": "."}], [
            label("Name", stretch((20, 0), (-130, 0)), "", 30, SUB, "MiddleLeft", tag=att_tags.get(att), best_fit=True),
            label("value", stretch((320, 0), (-20, 0)), "0", 34, TEXT, "MiddleRight", True)]))
    popup = node("_detailPanel", rect((0, 0), (100, 900), (520, 300), (0, 1)), [{"type": "AttributesDetailPanel"}], [
        node("bgRect", stretch(), [image("#0E1320", ROUND_SMALL, raycast=True)]),  # an opaque bubble
        label("name", rect((0.5, 1), (0, -20), (460, 56), (0.5, 1)), "", 36, GOLD, bold=True),
        label("textDes", rect((0.5, 1), (0, -86), (470, 190), (0.5, 1)), "", 28, SUB, "UpperLeft"),
        button("btnClose", rect((1, 1), (-8, -8), (56, 56), (1, 1)), GREY, caption="X", size=28, sprite=CIRCLE)],
        active=False)
    panel = node("Panel", rect((0.5, 0.5), (0, 0), (1000, 1600)), [image(PANEL, ROUND_SMALL, raycast=True)], [
        label("Title", rect((0.5, 1), (0, -30), (800, 80), (0.5, 1)), "", 54, GOLD, bold=True, tag="hero_property_title"),
        label("Tip", rect((0.5, 1), (0, -110), (900, 50), (0.5, 1)), "", 30, SUB, tag="hero_property_tip"),
        button("CloseButton", rect((1, 1), (-20, -20), (90, 90), (1, 1)), GREY, caption="X", size=40, sprite=CIRCLE),
        node("_allStrips", rect((0.5, 1), (0, -180), (960, 1380), (0.5, 1)),
             [{"type": "GridLayoutGroup", "cellSize": [460, 70], "spacing": [20, 12], "childAlignment": "UpperCenter",
               "constraint": "FixedColumnCount", "constraintCount": 2}], rows),
        popup])
    mask = node("_maskButton", stretch(), [image(DIM, raycast=True), {"type": "Button"}])
    return page("HomePropertyPage", "PopPage", [mask, node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [panel])],
                close="Safe/Panel/CloseButton", background="Safe/Panel")


# ---- the unlock page ---------------------------------------------------------------------------
def unlock_hero_page():
    rays = node("Rays", rect((0.5, 0.5), (0, 120), (900, 900)), [image("#FFC83D30", {"shape": "glow", "softness": 1.5})])
    panel = node("Panel", rect((0.5, 0.5), (0, 0), (940, 1180)), [image(PANEL, ROUND_SMALL, raycast=True)], [
        rays,
        node("Frame", rect((0.5, 1), (0, -60), (300, 300), (0.5, 1)), [image(GOLD, ROUND_SMALL)], [
            node("_image", stretch((14, 14), (-14, -14)), [image(TEXT, CIRCLE)])]),
        label("_heroName", rect((0.5, 1), (0, -400), (860, 100), (0.5, 1)), "", 60, GOLD, bold=True, best_fit=True),
        node("Pedestal", rect((0.5, 0.5), (0, -260), (460, 100)), [image("#00000050", CIRCLE)]),
        node("_characterNode", rect((0.5, 0.5), (0, -270), (10, 10))),
        button("CloseButton", rect((0.5, 0), (0, 50), (440, 140), (0.5, 0)), FACE_GREEN, "new_hero_close", size=50)])
    return page("HomeUnlockHeroPage", "PopPage",
                [node("Dim", stretch(), [image(DIM, raycast=True)]),
                 node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [panel])],
                close="Safe/Panel/CloseButton", background="Safe/Panel") | {
        "components": [stretch(), {"type": "HomeUnlockHeroPage", "group": "PopPage",
                                   "closeButton": "Safe/Panel/CloseButton", "backGround": "Safe/Panel",
                                   "characterSprites": [hero_portrait(n, c) for n, c in HEROES]}]}


# ---- the home tutorial ------------------------------------------------------------------------
def guide_ui():
    """The tutorial's layer over the pages: the dim layer that holds the step copies, a clear layer
    for the chest page's close button, and the pointing hand."""
    hand = node("_handTip", rect((0.5, 0.5), (0, 0), (120, 120)), [{"type": "HandTipAnim"}], [
        node("Ring", rect((0.5, 0.5), (0, 0), (120, 120)), [image(GOLD, {"shape": "ring", "thickness": 0.25})]),
        node("Finger", rect((0.5, 0.5), (34, -70), (48, 110)), [image(TEXT, ROUND)]),
        node("Palm", rect((0.5, 0.5), (44, -140), (110, 90)), [image(TEXT, ROUND)])], active=False)
    return {"name": "HomeNewPlayerGuideUI", "components": [stretch(), {"type": "HomeNewPlayerGuideUI"}],
            "children": [node("_maskTransform", stretch(), [image("#000000B0", raycast=True)], active=False),
                         node("_maskWhite", stretch(), [image("#00000001", raycast=True)], active=False),
                         hand]}


# ---- output ------------------------------------------------------------------------------------

def write_strings(code, column):
    """Writes this script's block of a string table; tags the table already has elsewhere stay."""
    ui_nodes.write_strings(code, column, TEXTS, "hero screens", "scripts/ui/gen_hero_screens.py", skip_taken=True)


def main():
    with open(os.path.join(ASSETS, "config", "AttDataConfig.json"), encoding="utf-8") as f:
        att_tags = {row["IntID"]: row["NameTag"] for row in json.load(f)}
    write("ui/HomeCharacterUI.json", character_ui())
    write("ui/HomePropertyPage.json", property_page(att_tags))
    write("ui/HomeUnlockHeroPage.json", unlock_hero_page())
    write("ui/hero/CharacterStrip.json", character_strip())
    write("ui/hero/NumericalStrip.json", numerical_strip())
    write("ui/HomeNewPlayerGuideUI.json", guide_ui())
    for which, code in enumerate(["en", "cn"]):
        write_strings(code, which)


if __name__ == "__main__":
    main()
