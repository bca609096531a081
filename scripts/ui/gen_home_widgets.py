#!/usr/bin/env python3
"""Writes the home's shared widgets and small pages, laid out on the 1080 x 1920 portrait canvas:

  assets/Home/ResourceProvider.json      the home's shared look: quality frames, badges, icons, music
  assets/ui/widgets/GoodsStrip.json      a goods row (icon in its quality frame, "x{count}")
  assets/ui/widgets/RewardGoodsStrip.json  the reward page's row: a container whose hidden first
                                         child is a goods row, shown by the page's pop-in
  assets/ui/widgets/MutexButton.json     a radio-style tab button with normal and selected looks
  assets/ui/widgets/TabSelectedButton.json  an animated tab
  assets/ui/HomeGetRewardPage.json       the reward page (page 9)
  assets/ui/HomeInfoNodeTip.json         the item tip (page 5)
  assets/ui/HomePlayerUpgradePage.json   the player level-up page (page 17)
  assets/ui/HomeUnlockTipPage.json       the feature unlock notice (page 10)
  assets/ui/HomeCurrencyAnimPage.json    the currency fly of coin and diamond gains (page 19), and
  assets/ui/widgets/FlyIcon*.json        its four icons
  assets/ui/widgets/CoinDisplayBar.json  a coin bar that counts up after its coins have flown in
  assets/Home/CoinFlyLayer.json          the coin flight player with its pool "CoinFlyObject"
  assets/config/NumberDisplayerConfig.json  the count speeds of the number displayers
  assets/ui/widgets/EditorADPanels.json  the desktop build's stand-in ad panels (EditorADManager)
and the texts of these pages in the "home widgets" block of assets/strings/strings-*.xml.

Other page generators may import the widget builders (goods_strip(), mutex_button(), ...); the plain
node builders are in ui_nodes.py:
    sys.path.insert(0, os.path.dirname(__file__)); import gen_home_widgets as widgets

Run from the repository root:  python3 scripts/ui/gen_home_widgets.py
"""
from ui_nodes import FACE_BLUE, FACE_GREEN, INK, caption_colour, node, rect, stretch, text, write
import ui_nodes

QUALITY = ["#A0A8B0", "#3DDC84", "#3D8BFF", "#B05CFF", "#FF9F1C"]       # Normal .. Max
QUALITY_BG = ["#2A3142", "#1F3B2C", "#1E2F52", "#33244F", "#4A3116"]
PANEL = "#1B2233"
PANEL_EDGE = "#3A4A6B"
GOLD = "#FFD257"

TEXTS = {
    "reward_page_title": ("Rewards", "获得奖励"),
    "reward_page_tap_close": ("Tap anywhere to close", "点击任意处关闭"),
    "player_level_upgrade": ("You reached player level {0}!", "玩家等级提升至{0}级!"),
    "player_level_up_title": ("Level Up", "等级提升"),
    "unlock_tip_title": ("New Feature", "新功能"),
    "unlock_tip_text": ("Unlocked!", "已解锁!"),
}


# ---- node builders ------------------------------------------------------------------------------
def image(color, shape="box", raycast=False, **extra):
    """ui_nodes.image, with outlined sprites drawn at 256 pixels a unit unless told otherwise."""
    if "outline" in extra and "pixelsPerUnit" not in extra:
        extra["pixelsPerUnit"] = 256
    return ui_nodes.image(color, shape, raycast, **extra)


def frame_sprite(q):
    return {"shape": "box", "size": [1, 1], "pixelsPerUnit": 96, "color": QUALITY_BG[q], "cornerRadius": 0.16,
            "outline": 6, "outlineColor": QUALITY[q]}


def goods_strip(name="GoodsStrip", size=180, active=True, intro=True, number=True):
    """A goods row: the GoodsStrip component on the row object itself; with intro, a tap on the row
    floats the item tip; without number, an icon in its frame and no count."""
    s = size
    # The slot icon sits in the frame's upper right corner; it hides with the quality badge.
    equip_type = node("_equipType", rect((1, 1), (s - 12 - s * 0.28, 0), (s * 0.28, s * 0.28), (1, 1)),
                      [image("#FFFFFF", "circle")])
    equip_tip = node("_equipTip", rect((0, 1), (6, -6), (s * 0.28, s * 0.28), (0, 1)),
                     [image("#FFFFFF", "box", cornerRadius=0.3)], [equip_type], active=False)
    children = [
        node("_effect", rect((0.5, 0.5), (0, 0), (s * 1.25, s * 1.25)), [image("#FFE08A99", "glow")], active=False),
        node("_frame", rect((0.5, 0.5), (0, 0), (s, s)), [image("#FFFFFF", "box", cornerRadius=0.16)]),
        node("_icon", rect((0.5, 0.5), (0, s * 0.05), (s * 0.62, s * 0.62)),
             [dict(image("#FFFFFF", "circle"), preserveAspect=True)]),
        equip_tip,
    ]
    if number:
        children.append(node("_number", rect((0.5, 0), (0, s * 0.02), (s, s * 0.3), (0.5, 0)), text("x0", int(s * 0.2))))
    if intro:
        children.append(node("_introButton", stretch(), [image("#00000000", "box", True), {"type": "Button"}]))
    return node(name, rect((0.5, 0.5), (0, 0), (s, s)), [{"type": "GoodsStrip"}], children, active=active)


def reward_goods_strip():
    """The reward page's row: a container whose first child (hidden) is the goods row."""
    return node("RewardGoodsStrip", rect((0.5, 0.5), (0, 0), (200, 200)), [],
                [goods_strip("GoodsStrip", 180, active=False)])


def mutex_button(name="MutexButton", size=(240, 120), caption_tag=None, index=0, default=False):
    normal = node("_normal", stretch(), [image("#2A3142", "box", cornerRadius=0.3)])
    selected = node("_seletct", stretch(), [image(FACE_BLUE, "box", cornerRadius=0.3)], active=default)
    caption = node("Caption", stretch(), text("", 40, tag=caption_tag))
    return node(name, rect((0.5, 0.5), (0, 0), size),
                [image("#00000000", "box", True), {"type": "Button"},
                 {"type": "MutexButton", "index": index, "isDefualt": default}],
                [normal, selected, caption])


def tab_selected_button(name="TabSelectedButton", size=(216, 170), caption_tag=None, on=False):
    bg = node("_selectedBG", stretch(), [image(FACE_BLUE, "box", cornerRadius=0.25)])
    icon = node("_rectIcon", rect((0.5, 0.5), (0, 0), (90, 90)), [image("#FFFFFF", "circle")])
    title = node("_title", rect((0.5, 0), (0, 14), (216, 44), (0.5, 0)), text("", 32, tag=caption_tag))
    return node(name, rect((0.5, 0.5), (0, 0), size),
                [image("#2A3142", "box", True, cornerRadius=0.25), {"type": "Button"},
                 {"type": "TabSelectedButton", "onIconScale": 1.25, "offIconScale": 1.0, "onIconY": 24,
                  "offIconY": 0, "animDuration": 0.2, "isOn": on}],
                [bg, icon, title])


# ---- documents ---------------------------------------------------------------------------------
def resource_provider():
    def badge(q):
        return {"shape": "box", "size": [1, 1], "pixelsPerUnit": 64, "color": QUALITY[q], "cornerRadius": 0.3}

    slot_icons = ["cap", "coat", "necklace", "belt", "glove", "shoe", "random"]  # EquipType 1..7

    def slot(i, color="#F2F4F8"):
        return {"shape": "icon", "icon": "Slots/" + slot_icons[i], "size": [1, 1], "pixelsPerUnit": 64,
                "color": color, "outline": 2, "outlineColor": "#1A1A22"}

    # TreasureType 1..5, drawn with the key goods' pictures (silver, golden, fragment keys) in the
    # colours of the chests' keys.
    keys = [{"shape": "icon", "icon": icon, "size": [1, 1], "pixelsPerUnit": 64, "color": c, "outline": 2,
             "outlineColor": "#1A1A22"}
            for icon, c in [("goods_53", "#C9CED6"), ("goods_53", "#D8E2F0"), ("goods_54", "#FFD257"),
                            ("goods_54", "#FFD257"), ("goods_55", "#FF9F1C")]]
    gift = [{"shape": "gradient", "size": [1, 1], "pixelsPerUnit": 32, "color": a, "color2": b}
            for a, b in [("#3D8BFF", "#1E2F52"), ("#B05CFF", "#33244F"), ("#FF9F1C", "#4A3116"), ("#35C46A", "#163A25")]]
    gift2 = [{"shape": "box", "size": [1, 1], "pixelsPerUnit": 32, "color": c, "cornerRadius": 0.1}
             for c in ["#2E5BA8", "#6B3A9E", "#A8621A", "#237A45"]]  # a chapter gift row's four looks
    diamond = {"shape": "icon", "icon": "goods_2", "size": [1, 1], "pixelsPerUnit": 96, "color": "#8FE3FF",
               "outline": 3, "outlineColor": "#1A1A22"}
    coin = {"shape": "icon", "icon": "goods_1", "size": [1, 1], "pixelsPerUnit": 96, "color": GOLD, "outline": 3,
            "outlineColor": "#1A1A22"}
    hexagon = [[0, 0.5], [0.43, 0.25], [0.43, -0.25], [0, -0.5], [-0.43, -0.25], [-0.43, 0.25]]
    comp = {
        "type": "ResourceProvider",
        "qulityFrame": [frame_sprite(q) for q in range(5)],
        "heroFrame": [dict(frame_sprite(q), cornerRadius=0.08) for q in range(5)],
        "equipQulityTip": [badge(q) for q in range(5)],
        "equipType": [slot(i) for i in range(7)],
        "blueprints": [slot(i, "#8FB8FF") for i in range(7)],
        "keyIcons": keys,
        "giftBg": gift,
        "giftBg2": gift2,
        "qulityColor": QUALITY,
        "sceneBgm": "HomeBGM",
        "grayColor": "#737373",
        "coin": coin,
        "diamond": diamond,
        "icons": {"goods_1": coin, "goods_2": diamond,
                  "goods_3": {"shape": "polygon", "size": [1, 1], "pixelsPerUnit": 96, "color": "#35C46A",
                              "points": [[0, 0.5], [0.4, 0], [0, -0.5], [-0.4, 0]], "outline": 3,
                              "outlineColor": "#1A1A22"},
                  "goods_4": {"shape": "polygon", "size": [1, 1], "pixelsPerUnit": 96, "color": "#B05CFF",
                              "points": [[0, 0.5], [0.12, 0.12], [0.5, 0], [0.12, -0.12], [0, -0.5],
                                         [-0.12, -0.12], [-0.5, 0], [-0.12, 0.12]], "outline": 3,
                              "outlineColor": "#1A1A22"}},
        "iconPrefixes": [{"prefix": "equip_", "sprite": {"shape": "polygon", "points": hexagon}},
                         {"prefix": "Weapons/", "sprite": {"shape": "polygon",
                                                           "points": [[0, 0.5], [0.34, 0.08], [0.14, -0.5],
                                                                      [-0.14, -0.5], [-0.34, 0.08]]}},
                         {"prefix": "Props/", "sprite": {"shape": "box", "cornerRadius": 0.3}},
                         {"prefix": "blueprint_", "sprite": {"shape": "box", "cornerRadius": 0.1}},
                         {"prefix": "hero_", "sprite": {"shape": "capsule"}}],
    }
    return {"name": "ResourceProvider", "components": [comp], "children": []}


def reward_page():
    title = node("Title", rect((0.5, 1), (0, -70), (800, 90)), text("", 64, GOLD, tag="reward_page_title"))
    content = node("_content", rect((0.5, 0.5), (0, 10), (860, 520)),
                   [{"type": "GridLayoutGroup", "cellSize": [200, 200], "spacing": [20, 20],
                     "childAlignment": "MiddleCenter", "constraint": "FixedColumnCount", "constraintCount": 4}])
    close = node("_closeButton", rect((0.5, 0), (0, 60), (380, 120), (0.5, 0)),
                 [image("#FFB020", "box", True, cornerRadius=0.4), {"type": "Button"}],
                 [node("Caption", stretch(), text("", 48, INK, tag="got_it"))])
    panel = node("Panel", rect((0.5, 0.5), (0, 0), (940, 900)),
                 [image(PANEL, "box", True, cornerRadius=0.06, outline=4, outlineColor=PANEL_EDGE)],
                 [title, content, close])
    hint = node("Hint", rect((0.5, 0.5), (0, -560), (900, 60)), text("", 34, "#B8C2D6", tag="reward_page_tap_close",
                                                                      bold=False))
    mask = node("_maskButton", stretch(), [image("#05070CC0", "box", True), {"type": "Button"}])
    return {"name": "HomeGetRewardPage", "active": False,
            "components": [stretch(), {"type": "HomeGetRewardPage", "group": "PopPage", "backGround": "Panel",
                                       "closeButton": "Panel/_closeButton",
                                       "goodsStrip": "ui/widgets/RewardGoodsStrip", "audioClip": "GetReward"}],
            "children": [mask, panel, hint]}


def info_node_tip():
    pointer = node("_changeNode", rect((0.5, 0.5), (0, 80), (40, 40)),
                   [image(PANEL, "polygon", points=[[0, -0.5], [0.5, 0.5], [-0.5, 0.5]])])
    name = node("_name", rect((0, 1), (30, -20), (460, 60), (0, 1)), text("", 40, GOLD, align="MiddleLeft"))
    info = node("_info", rect((0, 1), (30, -90), (460, 130), (0, 1)),
                [dict(text("", 30, "#E6EAF2", align="UpperLeft", bold=False)[0], horizontalOverflow="Wrap")])
    box = node("Box", rect((0, 0), (-40, 100), (520, 240), (0, 0)),
               [image(PANEL, "box", True, cornerRadius=0.1, outline=3, outlineColor=PANEL_EDGE)], [name, info])
    tip = node("_node", rect((0, 0), (0, 0), (0, 0), (0, 0)), [], [pointer, box], active=False)
    return {"name": "HomeInfoNodeTip", "active": False,
            "components": [stretch(), {"type": "HomeInfoNodeTip", "group": "InfoTip"}],
            "children": [tip]}


def player_upgrade_page():
    title = node("Title", rect((0.5, 1), (0, -70), (800, 90)), text("", 64, GOLD, tag="player_level_up_title"))
    badge = node("Badge", rect((0.5, 1), (0, -230), (200, 200)), [image("#FFB020", "circle", outline=6,
                                                                         outlineColor="#FFFFFF")],
                 [node("_level", stretch(), text("2", 96))])
    tip = node("_levelTip", rect((0.5, 1), (0, -380), (820, 70)), text("", 40, "#E6EAF2", bold=False))
    content = node("_content", rect((0.5, 0.5), (0, -90), (820, 220)),
                   [{"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
                     "childControlWidth": False, "childControlHeight": False,
                     "childForceExpandWidth": False, "childForceExpandHeight": False}])
    close = node("_closeButton", rect((0.5, 0), (0, 50), (380, 120), (0.5, 0)),
                 [image("#FFB020", "box", True, cornerRadius=0.4), {"type": "Button"}],
                 [node("Caption", stretch(), text("", 48, INK, tag="got_it"))])
    panel = node("Panel", rect((0.5, 0.5), (0, 0), (900, 860)),
                 [image(PANEL, "box", True, cornerRadius=0.06, outline=4, outlineColor=PANEL_EDGE)],
                 [title, badge, tip, content, close])
    mask = node("Mask", stretch(), [image("#05070CC0", "box", True)])
    return {"name": "HomePlayerUpgradePage", "active": False,
            "components": [stretch(), {"type": "HomePlayerUpgradePage", "group": "PopPage", "backGround": "Panel",
                                       "closeButton": "Panel/_closeButton", "goodsPrefab": "ui/widgets/GoodsStrip"}],
            "children": [mask, panel]}


def unlock_tip_page():
    box = node("_content", rect((0.5, 0.5), (0, 0), (760, 740)),
               [image(PANEL, "box", True, cornerRadius=0.08, outline=4, outlineColor=PANEL_EDGE),
                {"type": "VerticalLayoutGroup", "spacing": 24, "padding": [40, 40, 50, 40],
                 "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False,
                 "childForceExpandWidth": False, "childForceExpandHeight": False}],
               [node("Title", rect(size=(680, 80)), text("", 56, GOLD, tag="unlock_tip_title")),
                node("_unlockIcon", rect(size=(200, 200)), [dict(image("#FFFFFF", "circle"), preserveAspect=True)]),
                node("_unlcokName", rect(size=(680, 70)), text("", 48)),
                node("Unlocked", rect(size=(680, 50)), text("", 36, "#35C46A", tag="unlock_tip_text")),
                node("_closeButton", rect(size=(340, 110)),
                     [image("#FFB020", "box", True, cornerRadius=0.4), {"type": "Button"}],
                     [node("Caption", stretch(), text("", 44, INK, tag="got_it"))])])
    mask = node("Mask", stretch(), [image("#05070CC0", "box", True)])
    return {"name": "HomeUnlockTipPage", "active": False,
            "components": [stretch(), {"type": "HomeUnlockTipPage", "group": "PopPage", "backGround": "_content",
                                       "closeButton": "_content/_closeButton"}],
            "children": [mask, box]}


FLY_ICONS = {
    "Coin": {"shape": "circle", "color": GOLD},
    "Diamond": {"shape": "polygon", "color": "#8FE3FF", "points": [[0, 0.5], [0.5, 0], [0, -0.5], [-0.5, 0]]},
    "Leaf": {"shape": "polygon", "color": "#35C46A", "points": [[0, 0.5], [0.4, 0], [0, -0.5], [-0.4, 0]]},
    "Exp": {"shape": "circle", "color": "#B05CFF"},
}


def fly_icon(kind):
    sprite = dict(FLY_ICONS[kind])
    sprite.update({"outline": 3, "outlineColor": "#1A1A22"})
    shape = sprite.pop("shape")
    return node("FlyIcon" + kind, rect((0.5, 0.5), (0, 0), (80, 80)),
                [dict(image(sprite.pop("color"), shape, **sprite))])


def currency_anim_page():
    def point(name, anchor, pos):
        return node(name, rect(anchor, pos, (10, 10), (0.5, 0.5)))
    # The page's own targets sit where the hall header shows its counters.
    return {"name": "HomeCurrencyAnimPage", "active": False,
            "components": [stretch(), {"type": "HomeCurrencyAnimPage", "group": "Tip",
                                       "coinNode": "ui/widgets/FlyIconCoin", "diamondNode": "ui/widgets/FlyIconDiamond",
                                       "leafNode": "ui/widgets/FlyIconLeaf", "expNode": "ui/widgets/FlyIconExp"}],
            "children": [node("_content", rect((0.5, 0.5), (0, 0), (10, 10))),
                         point("_coinTraget", (0, 1), (705, -105)), point("_diamondTraget", (0, 1), (705, -210)),
                         point("_leafTraget", (0, 1), (395, -105)), point("_expTraget", (0, 1), (80, -105))]}


def coin_display_bar():
    label = node("Number", rect((0, 0.5), (190, 0), (200, 70)),
                 text("0", 44) + [{"type": "IntNumberDisplayer", "anim": "Number"}, {"type": "NumberScaleAnim"}])
    icon = node("Icon", rect((0, 0.5), (45, 0), (70, 70)), [image(GOLD, "circle")])
    start = node("From", rect((0.5, 0.5), (0, -600), (10, 10)))
    return node("CoinDisplayBar", rect((0, 1), (0, 0), (290, 90), (0, 1)),
                [image("#1B2233D0", "box", cornerRadius=0.45), {"type": "CoinDisplayBar", "displayer": "Number"},
                 {"type": "CoinFlyUnit", "form": "From", "to": "Icon"}],
                [icon, label, start])


def coin_fly_layer():
    pool = {"type": "PoolManager", "pools": [{"ID": "CoinFlyObject", "Template": "ui/widgets/CoinFlyObject",
                                              "InitialCapacity": 20}]}

    def single(kind, color):
        return node(kind, rect((0.5, 0.5), (0, 0), (120, 120)), [image(color, "box", cornerRadius=0.3)],
                    [node("Value", rect((0.5, 0), (0, -50), (200, 50)), text("0", 40), active=False)])
    return {"name": "CoinFlyLayer", "components": [stretch(), pool,
                                                   {"type": "CoinFlyAnim", "iconParent": "_iconParent", "mask": "_mask",
                                                    "flyDuration": 0.5, "blastRange": 100, "blastDuration": 0.5,
                                                    "manualIcon": "ui/widgets/FlyIconManual",
                                                    "goldBrickIcon": "ui/widgets/FlyIconGoldBrick",
                                                    "actionPointIcon": "ui/widgets/FlyIconActionPoint"}],
            "children": [node("_mask", stretch(), [image("#00000001", "box", True)], active=False),
                         node("_iconParent", stretch())]}, {
        "ui/widgets/CoinFlyObject": node("CoinFlyObject", rect((0.5, 0.5), (0, 0), (64, 64)),
                                         [image(GOLD, "circle", outline=3, outlineColor="#1A1A22")]),
        "ui/widgets/FlyIconManual": single("FlyIconManual", "#3D8BFF"),
        "ui/widgets/FlyIconGoldBrick": single("FlyIconGoldBrick", "#FFB020"),
        "ui/widgets/FlyIconActionPoint": single("FlyIconActionPoint", "#35C46A"),
    }


def editor_ad_panels():
    """The desktop build's stand-in ads: a banner strip and two full-screen panels with close buttons."""
    def close(name, caption, pos, color):
        return node(name, rect((0.5, 0), pos, (420, 120), (0.5, 0)), [image(color, "box", True, cornerRadius=0.35),
                                                                      {"type": "Button"}],
                    [node("Caption", stretch(), text(caption, 40, caption_colour(color)))])
    banner = node("_bannerPanel", rect((0.5, 0), (0, 0), (1080, 160), (0.5, 0)), [image("#3A4A6B", "box")],
                  [node("Label", stretch(), text("Banner ad", 40))], active=False)
    interstitial = node("_interstitialPanel", stretch(), [image("#05070CF0", "box", True)],
                        [node("Label", rect((0.5, 0.5), (0, 200), (900, 100)), text("Interstitial ad", 60)),
                         close("_btnCloseInterstitial", "Close", (0, 300), "#6B7591")], active=False)
    rewarded = node("_rewardedPanel", stretch(), [image("#05070CF0", "box", True)],
                    [node("Label", rect((0.5, 0.5), (0, 200), (900, 100)), text("Rewarded ad", 60)),
                     close("_btnCloseRewarded", "Close", (0, 460), "#6B7591"),
                     close("_btnCloseAndGetRewarded", "Close and get", (0, 300), FACE_GREEN)], active=False)
    return {"name": "EditorADPanels", "components": [stretch(), {"type": "Canvas", "sortingOrder": 900},
                                                     {"type": "EditorADManager"}],
            "children": [banner, interstitial, rewarded]}


def number_displayer_config():
    return {
        "IntSpeedDatas": [
            {"Type": 0, "Duration": 0.6, "Step": 1, "StepDuration": 0.1},
            {"Type": 1, "Duration": 1.0, "Step": 2, "StepDuration": 0.05},
            {"Type": 2, "Duration": 1.2, "Step": 25, "StepDuration": 0.03},
            {"Type": 3, "Duration": 1.0, "Step": 250, "StepDuration": 0.02},
        ],
        "FloatSpeedDatas": [
            {"Type": 0, "Duration": 0.6, "Step": 0.01, "StepDuration": 0.1},
            {"Type": 1, "Duration": 1.0, "Step": 0.02, "StepDuration": 0.05},
            {"Type": 2, "Duration": 1.2, "Step": 0.25, "StepDuration": 0.03},
            {"Type": 3, "Duration": 1.0, "Step": 2.5, "StepDuration": 0.02},
        ],
    }


def main():
    write("Home/ResourceProvider.json", resource_provider())
    write("ui/widgets/GoodsStrip.json", goods_strip())
    # The chapter unlock tip's icon: a run prop or weapon that a chapter brings, with no count.
    write("ui/widgets/UnlockGoodsStrip.json", goods_strip("UnlockGoodsStrip", 150, intro=False, number=False))
    write("ui/widgets/RewardGoodsStrip.json", reward_goods_strip())
    write("ui/widgets/MutexButton.json", mutex_button())
    write("ui/widgets/TabSelectedButton.json", tab_selected_button())
    write("ui/HomeGetRewardPage.json", reward_page())
    write("ui/HomeInfoNodeTip.json", info_node_tip())
    write("ui/HomePlayerUpgradePage.json", player_upgrade_page())
    write("ui/HomeUnlockTipPage.json", unlock_tip_page())
    write("ui/HomeCurrencyAnimPage.json", currency_anim_page())
    for kind in FLY_ICONS:
        write("ui/widgets/FlyIcon%s.json" % kind, fly_icon(kind))
    write("ui/widgets/CoinDisplayBar.json", coin_display_bar())
    layer, parts = coin_fly_layer()
    write("Home/CoinFlyLayer.json", layer)
    for path, doc in parts.items():
        write(path + ".json", doc)
    write("config/NumberDisplayerConfig.json", number_displayer_config())
    write("ui/widgets/EditorADPanels.json", editor_ad_panels())
    for column, code in enumerate(["en", "cn"]):
        ui_nodes.write_strings(code, column, TEXTS, "home widgets", "scripts/ui/gen_home_widgets.py",
                               skip_taken=True)


if __name__ == "__main__":
    main()
