#!/usr/bin/env python3
"""Writes the home scene's templates from the layout below: the walkable map (assets/Home/HomeMap.json)
and the two HUD pages (assets/ui/HomeHallUI.json, assets/ui/HomeMainUI.json), and the HUD's texts in
the "home hud" block of assets/strings/strings-*.xml.

The map is in world units, about 16 wide and 26 tall, walled in; the camera shows about 10 x 18 of it
and follows the hero. Buildings stand in building-id order; each has a marker (a tappable circle that
pops up when the hero is near) and a zone in front of it that opens its page when the hero stands
still there for a second. Pages are laid out on the 1080 x 1920 portrait reference canvas; nodes
are named after the fields that point at them.

Run from the repository root:  python3 scripts/ui/gen_home_scene.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_home_widgets as widgets  # noqa: E402
import ui_nodes  # noqa: E402
from ui_nodes import image, node, rect, stretch, text  # noqa: E402
from ui_nodes import FACE_BLUE, FACE_GREEN, FACE_PURPLE, FACE_RED, INK, caption_colour  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

GRASS = "#5FA85A"
PATH = "#D9C48F"
WALL = "#4A3B2A"
HERO = "#3D7BFF"
MARKER = "#FFC83D"
ZONE = "#FFFFFF33"

MAP_W, MAP_H = 16.0, 26.0

# (id, name, marker field, page of the zone, store state, feature id, colour, position)
BUILDINGS = [
    (1, "ShopBuild", "_shopButton", "HomeShopUI", 2, 8, "#E5484D", (-4.5, 7.0)),
    (2, "DrunkeryBuild", "_drunkeryButton", "HomeCharacterUI", 0, 0, "#8E5BFF", (4.5, 7.0)),
    (3, "EquipBuild", "_equipButton", "HomeEquipUI", 0, 7, "#3DA5FF", (-4.5, 0.5)),
    (4, "DailyTaskBuild", "_dailyTaskButton", "HomeDailyTaskPage", 0, 9, "#35C46A", (4.5, 0.5)),
    (5, "PatrolBuild", "_patrolButton", "HomePatrolPage", 0, 6, "#C07A3A", (-4.5, -5.0)),
    (6, "LotteryBuild", "_lotteryButton", "HomeShopUI", 1, 0, "#FF8FC8", (4.5, -5.0)),
    (7, "DailyChallengeBuild", "_dailyChallengeButton", "HomeDailyChallengeUI", 0, 5, "#5BE0FF", (-4.5, -10.0)),
]

# The shop building is the daily store: one goods table per daily offer (the free one, then the five
# paid ones) on a shelf below its zone, each with its own tappable price tag that opens the shop.
DAILY_STORE = 1
DAILY_SLOTS = 6
TABLE = 0.9  # world units a table


def reward_table(i):
    col, row = i % 3, i // 3
    pos = ((col - 1) * (TABLE + 0.15), -row * (TABLE + 0.05))
    stall = obj("Stall", (0, 0), [with_order(sprite("box", "#7A4A22", (TABLE, TABLE), cornerRadius=0.12,
                                                    outline=0.05, outlineColor="#3B2410"), 12)])
    # Filled from the goods strip when the table gets its offer (the strip itself is a UI row).
    frame = obj("_goodsFrame", (0, 0.05), [with_order(sprite("box", "#2A3142", (0.75, 0.75), cornerRadius=0.16), 13)])
    icon = obj("_goodsIcon", (0, 0.07), [with_order(sprite("circle", "#FFFFFF", (0.5, 0.5)), 14)])
    tag = obj("_shopGet", (0.32, -0.32), [with_order(sprite("circle", MARKER, (0.36, 0.36)), 15),
                                          {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
                                          {"type": "TipTrigger"}])
    return obj("RewardTable%d" % i, pos, [{"type": "RewardTable"}],
               [stall, frame, icon, tag, widgets.goods_strip("_goodsStrip", 180, intro=False)])


# The main HUD buttons that appear once their building stands (path under the HUD page).
BUTTON_PATHS = {2: "Safe/Bottom/_homeHeroButton", 3: "Safe/Bottom/_equipButton", 4: "Safe/Bottom/_dailyTaskButton"}


def sprite(shape, color, size, **extra):
    s = {"shape": shape, "size": list(size), "color": "#FFFFFF"}
    s.update(extra)
    return {"type": "SpriteRenderer", "color": color, "sprite": s}


def obj(name, pos=(0, 0), comps=(), children=(), active=True, tag=None, scale=None):
    o = {"name": name, "position": list(pos), "components": list(comps), "children": list(children)}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if scale:
        o["scale"] = list(scale)
    return o


def with_order(comp, order):
    comp = dict(comp)
    comp["sortingOrder"] = order
    return comp


def marker(field, pos=(0, 2.2)):
    return obj(field, pos, [with_order(sprite("circle", MARKER, (1.1, 1.1)), 20),
                            {"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True},
                            {"type": "TipTrigger"}], active=False)


def building(bid, name, field, page, store, feature, color, pos):
    body = obj("Body", (0, 0.6), [with_order(sprite("box", color, (3.2, 2.4), cornerRadius=0.15), 5),
                                  {"type": "BoxCollider2D", "size": [3.2, 2.4]}])
    roof = obj("Roof", (0, 2.0), [with_order(sprite("polygon", "#00000055", (3.6, 1.0),
                                                    points=[[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]), 6)])
    zone = obj("Zone", (0, -1.4), [with_order(sprite("box", ZONE, (2.4, 1.2), cornerRadius=0.3), 1),
                                   {"type": "BoxCollider2D", "size": [2.4, 1.2], "isTrigger": True},
                                   {"type": "CharacterDetect", "uiName": page, "storeState": store}])
    build = {"type": "DailyStoreMapBuild" if bid == DAILY_STORE else "MapBuild", "buildId": bid,
             "systemName": feature, "tip": field}
    if bid in BUTTON_PATHS:
        build["buttonPath"] = BUTTON_PATHS[bid]
    # Built inactive: the map shows the buildings that stand, and a building unlocks its feature
    # when it is shown, so a building that does not stand yet must never be enabled.
    # The building's picture on its front, so each one is told from afar.
    sign = obj("Sign", (0, 0.6), [with_order(sprite("icon", "#FFFFFFE6", (1.7, 1.7), icon="Buildings/" + name,
                                                    pixelsPerUnit=96, outline=3, outlineColor="#1A1A22"), 7)])
    children = [body, roof, sign, map_label("Name", (0, -0.3), "map_build_%d" % bid), zone, marker(field, (0, 3.2)),
                arche((0, 3.4))]
    if bid == DAILY_STORE:
        # The shelf stands below the zone, clear of the road, so the hero walks into the zone past it.
        children.append(obj("DailyShelf", (0, -2.55), [], [reward_table(i) for i in range(DAILY_SLOTS)]))
    return obj(name, pos, [build], children, active=False)


def play_building():
    body = obj("Body", (0, 0.8), [with_order(sprite("box", "#FFB020", (4.4, 3.0), cornerRadius=0.2), 5),
                                  {"type": "BoxCollider2D", "size": [4.4, 3.0]}])
    gate = obj("Gate", (0, 0.2), [with_order(sprite("circle", "#7A2E00", (1.6, 1.6)), 6)])
    mark = marker("_playButton", (0, 3.4))
    mark["active"] = True
    return obj("PlayBuild", (0, 11.0), [], [body, gate, map_label("Name", (0, -0.45), "map_build_play"), mark,
                                           obj("TransportNode", (0, -1.6)), transport_particle((0, -1.6))])


def map_label(name, pos, tag, size=0.42, color="#FFFFFF", plate="#10141ED8", order=8):
    """A text on the map (a building's name, the site's "Build"), on a plate sized to it."""
    return obj(name, pos, [{"type": "MapLabel", "tag": tag, "size": size, "color": color, "plate": plate,
                            "sortingOrder": order}])


def transport_particle(pos):
    """The burst that sends the hero off to a battle, played where the hero stands."""
    return obj("TransportParticle", pos, [{"type": "ParticleEmitter", "playOnAwake": False, "loop": False,
                                           "duration": 0.8, "rate": 0, "burst": 60, "lifetime": [0.5, 1.0],
                                           "speed": [1.5, 3.5], "spread": 360, "radius": 0.4, "gravity": [0, 1.5],
                                           "size": [0.35, 0.05], "sortingOrder": 40,
                                           "colorOverLife": [[0, "#9FE8FF"], [1, "#3D8BFF00"]]}])


def arche(pos):
    """The hint arrow that bounces over a building (hidden until a hint plays)."""
    return obj("_arche", pos, [with_order(sprite("polygon", "#FFC83D", (0.9, 0.9), points=[[-0.5, 0.5], [0.5, 0.5], [0, -0.5]],
                                                 outline=0.06, outlineColor="#1A1A22"), 30)], active=False)


def construction_site():
    # The plot the next building rises on: a pale yellow ground in a bright frame, the hammer to tap
    # in its middle with "Build" under it, and over it the standing hint that says to tap it.
    ground = obj("Ground", (0, 0.6), [with_order(sprite("box", "#FFC83D38", (3.2, 2.4), cornerRadius=0.08), 3)])
    frame_sprite = sprite("box", "#FFFFFF", (3.2, 2.4), cornerRadius=0.08, outline=6, outlineColor="#FFC83D")
    frame_sprite["sprite"]["color"] = "#FFFFFF00"  # only the outline shows
    frame = obj("Frame", (0, 0.6), [with_order(frame_sprite, 4)])
    anim = obj("BuildingAnim", (0, 0.6), [with_order(sprite("box", "#FFC83D66", (3.2, 2.4)), 7)], active=False)
    mark = marker("_waitUnlockButton", (0, 0.8))
    mark["active"] = True
    mark["children"].append(obj("Hammer", (0, 0), [with_order(sprite("icon", "#3A2A00", (0.8, 0.8),
                                                                      icon="mainline_task_build", pixelsPerUnit=128), 21)]))
    build = map_label("BuildLabel", (0, -0.15), "map_build_site", size=0.4, color="#FFE08A", plate="#2A1E00E0", order=22)
    # WaitkBuildTip: the standing hint over the site, hidden while the camera shows a task's building.
    hint = obj("WaitkBuildTip", (0, 2.3), [], [map_label("Text", (0, 0), "map_build_tip", size=0.4, order=29)])
    return obj("ConstructionSite", (0, 0), [{"type": "WaitBiuding"}], [ground, frame, anim, mark, build, arche((0, 3.4)),
                                                                        hint], active=False)


def walls():
    t = 1.0
    out = []
    for name, pos, size in [("WallTop", (0, MAP_H / 2 + t / 2), (MAP_W + 2 * t, t)),
                            ("WallBottom", (0, -MAP_H / 2 - t / 2), (MAP_W + 2 * t, t)),
                            ("WallLeft", (-MAP_W / 2 - t / 2, 0), (t, MAP_H)),
                            ("WallRight", (MAP_W / 2 + t / 2, 0), (t, MAP_H))]:
        out.append(obj(name, pos, [with_order(sprite("box", WALL, size), 2),
                                   {"type": "BoxCollider2D", "size": list(size)}]))
    return out


def hero():
    body = obj("Character", (0, 0), [with_order(sprite("circle", HERO, (0.9, 0.9), outline=0.08,
                                                       outlineColor="#FFFFFF"), 10)])
    nose = obj("Facing", (0.35, 0.1), [with_order(sprite("circle", "#FFFFFF", (0.25, 0.25)), 11)])
    slider = obj("Slider", (0, 0.9), [with_order(sprite("box", "#00000099", (1.2, 0.2)), 30)],
                 [obj("Fill", (-0.6, 0), [with_order(sprite("box", "#FFC83D", (1.2, 0.2), pivot=[0, 0.5]), 31)],
                      scale=(0, 1))], active=False)
    return obj("Player", (0, -11.0), [
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.4},
        {"type": "PlayerController", "maxSpeed": 5.0, "maxAcceleration": 40.0},
    ], [body, nose, slider], tag="Player")


def gift_markers():
    """The day's gift markers: a bubble drifting over the village, a drift bottle and a garland."""
    bubble_mark = obj("_bubbleButton", (0, 0), [with_order(sprite("circle", "#9FE8FFCC", (1.2, 1.2), outline=0.08,
                                                                   outlineColor="#FFFFFF"), 20),
                                                 {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
                                                 {"type": "TipTrigger"}])
    bubble = obj("Bubble", (0, 4.0), [{"type": "Rigidbody2D", "bodyType": "Dynamic", "freezeRotation": True},
                                      {"type": "CircleCollider2D", "radius": 0.45},
                                      {"type": "BubbleAnim", "speed": 2.0}], [bubble_mark])
    bottle = obj("_driftBottle", (6.9, -12.2), [with_order(sprite("box", "#6FD38A", (0.5, 0.9), cornerRadius=0.2,
                                                                  outline=0.06, outlineColor="#FFFFFF"), 20),
                                                {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
                                                {"type": "TipTrigger"}])
    garland = obj("_garlandButton", (-7.1, 4.0), [with_order(sprite("circle", "#FF8FC8", (1.0, 1.0), outline=0.12,
                                                                    outlineColor="#FFE066"), 20),
                                                  {"type": "CircleCollider2D", "radius": 0.6, "isTrigger": True},
                                                  {"type": "TipTrigger"}])
    return [bubble, bottle, garland]


def home_map():
    ground = obj("Ground", (0, 0), [with_order(sprite("box", GRASS, (MAP_W, MAP_H)), -10)])
    road = obj("Road", (0, 0), [with_order(sprite("box", PATH, (2.4, MAP_H - 2)), -9)])
    plaza = obj("Plaza", (0, 9.0), [with_order(sprite("circle", PATH, (6.0, 6.0)), -9)])
    trees = [obj("Tree%d" % i, p, [with_order(sprite("circle", "#2F7A3A", (1.4, 1.4)), 3)])
             for i, p in enumerate([(-7, 12), (7, 12), (-7, -12), (7, -12), (-1.8, -6.5), (1.8, 4.3)])]
    clouds = obj("CloudNode", (0, 0), [with_order(sprite("box", "#FFFFFFCC", (MAP_W + 4, MAP_H + 4)), 50)],
                 active=False)
    # The view keeps between the side walls (a name near a wall is never pushed to the screen's edge
    # by the view showing what lies past it; up and down it follows freely, so a building the tour
    # looks at is never drawn under the header or the bottom buttons), and on phones narrower than
    # 9:16 it keeps the width of one (its half height grows), so a tall phone shows the gate's name
    # from the first visit's start. It looks a unit above the hero: the header is the HUD's deepest
    # band over the top row's names and roofs.
    camera = obj("PlayerCamera", (0, -11.0), [{"type": "Camera", "orthographicSize": 9.0,
                                              "minHalfWidth": 9.0 * 1080 / 1920,
                                              "followBoundsMin": [-MAP_W / 2, 0],
                                              "followBoundsMax": [MAP_W / 2, 0], "followOffset": [0, 1.0],
                                              "backgroundColor": "#2B3A2A", "followSpeed": 0}])
    builds = [building(*b) for b in BUILDINGS]
    return obj("HomeMap", (0, 0), [{"type": "InputController"}, {"type": "MapController", "buildClip": "BuildHouse"}],
               [ground, road, plaza] + walls() + trees + [play_building()] + builds +
               [construction_site()] + gift_markers() + [hero(), clouds, camera])


# ---- pages --------------------------------------------------------------------------------------
def icon_image(color, icon):
    # A picture of assets/icons/ (white, tinted by the image's colour) with a dark rim.
    return image(color, "icon", icon=icon, pixelsPerUnit=128, outline=4, outlineColor="#1A1A22")


def counter(name, button, text_name, pos, color, icon):
    icon = node("Icon", rect((0, 0.5), (45, 0), (70, 70)), [icon_image(color, icon)])
    label = node(text_name, rect((0, 0.5), (190, 0), (200, 70)), text("0", 44))
    return node(button, rect((0, 1), pos, (290, 90), (0, 1)),
                [image("#1B2233D0", "box", True, cornerRadius=0.45), {"type": "Button"}], [icon, label])


def hall_ui():
    fill = {"type": "Image", "color": "#35C46A", "raycastTarget": False, "sprite": {"shape": "box"},
            "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}
    level = node("Level", rect((0, 1), (30, -60), (300, 90), (0, 1)), [image("#1B2233D0", "box", cornerRadius=0.45)], [
        node("_levelText", rect((0, 0.5), (50, 0), (80, 80)), text("1", 44, "#FFC83D")),
        node("Bar", rect((0, 0.5), (195, 0), (180, 24)), [image("#0B0F18", "box", cornerRadius=0.5)],
             [node("_levelSlider", stretch(), [fill])])])
    power = counter("Power", "_powerButton", "_leafText", (350, -60), "#35C46A", "Hud/energy")
    power["children"].append(node("_leafTimeText", rect((0.5, 0), (0, -24), (280, 40)), text("", 30, "#B8C2D6")))
    coin = counter("Coin", "_coinButton", "_coinText", (660, -60), "#FFD257", "Hud/coin")
    diamond = counter("Diamond", "_diamondButton", "_diamondText", (660, -165), "#5BE0FF", "Hud/diamond")
    # The coin and diamond counts count up to a gain; the coin count is the home's coin bar, whose
    # coins fly in from below the header to its icon before the count starts.
    for holder in (coin, diamond):
        holder["children"][1]["components"] += [{"type": "IntNumberDisplayer", "currency": True},
                                                 {"type": "NumberScaleAnim"}]
    coin["components"] += [{"type": "CoinDisplayBar", "displayer": "_coinText"},
                           {"type": "CoinFlyUnit", "form": "From", "to": "Icon"}]
    coin["children"].append(node("From", rect((0.5, 0.5), (-400, -700), (10, 10))))
    setting = node("_settingButon", rect((1, 1), (-30, -60), (90, 90), (1, 1)),
                   [image("#1B2233D0", "circle", True), {"type": "Button"}],
                   [node("Gear", rect((0.5, 0.5), (0, 0), (60, 60)), [icon_image("#B8C2D6", "Hud/settings")])])
    mask = node("GlobeMask", stretch(), [image("#05070C80", "box", True)], active=False)
    safe = node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [level, power, coin, diamond, setting])
    return {"name": "HomeHallUI", "active": False,
            "components": [stretch(), {"type": "HomeHallUI", "group": "Base"}],
            "children": [safe, mask]}


def side_button(name, pos, color, tag, icon, corner=(0, 0)):
    # corner: the screen corner the button keeps its place from (lower left or lower right), so
    # wider screens (tablets) open a gap beside the Battle button instead of an overlap.
    return node(name, rect(corner, pos, (170, 170), corner),
                [image(color, "box", True, cornerRadius=0.3), {"type": "Button"}],
                [node("Icon", rect((0.5, 0.5), (0, 20), (96, 96)), [icon_image("#FFFFFF", icon)]),
                 node("Caption", rect((0.5, 0), (0, 28), (170, 50)), text("", 34, caption_colour(color), tag=tag))])


# The offer buttons down the right edge, under the header: (node, colour, caption tag).
OFFERS = [("_newHandButton", "#FF8FC8", "home_offer_sign", "Hud/new_hand"),
          ("_dailySignButton", "#FF8FC8", "home_offer_daily", "Hud/daily_sign"),
          ("_growUpButton", "#FFC83D", "home_offer_fund", "Hud/grow_fund"),
          ("_addUpButton", FACE_RED, "home_offer_addup", "Hud/add_up"),
          ("_limitedBagButton", FACE_PURPLE, "home_offer_hero_bag", "Hud/hero_bag"),
          ("_bubbleButton", "#5BE0FF", "home_offer_gift", "Hud/gift")]


def offer_buttons():
    children = []
    for i, (name, color, tag, icon) in enumerate(OFFERS):
        children.append(node(name, rect((1, 1), (-30, -300 - 160 * i), (140, 140), (1, 1)),
                             [image(color, "box", True, cornerRadius=0.3), {"type": "Button"}],
                             [node("Icon", rect((0.5, 0.5), (0, 16), (80, 80)), [icon_image("#FFFFFF", icon)]),
                              # The caption stays on its button, shrinking to fit a long name ("Hero Pack").
                              node("Caption", rect((0.5, 0), (0, 18), (132, 44)), text("", 28, caption_colour(color), tag=tag,
                                                                                   best_fit=True))]))
    return node("Offers", stretch(), [], children)


# The main-line task tracker on the left above the bottom buttons, clear of the buildings' roofs and
# names the header's row of the map shows: the whole card claims the reward.
def task_tracker():
    # A deep amber fill, so the white count reads on it as on the empty bar.
    fill = {"type": "Image", "color": "#9C6400", "raycastTarget": False, "sprite": {"shape": "box"},
            "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}
    card = node("_completeTask", stretch(), [image("#00000000", "box", True), {"type": "Button"}], [
        node("_taskBg", stretch(), [image("#1B2233D0", "box", cornerRadius=0.2)]),
        node("_taskIcon", rect((0, 0.5), (75, 10), (110, 110)), [image("#FFFFFF", "circle")]),
        node("_taskInfo", rect((0, 1), (150, -20), (440, 100), (0, 1)), text("", 36, align="MiddleLeft")),
        node("Bar", rect((0, 0), (150, 28), (430, 36), (0, 0)), [image("#0B0F18", "box", cornerRadius=0.5)],
             [node("_sliderFill", stretch(), [fill]),
              node("_fillProgress", stretch(), text("0/0", 28))])])
    return node("_taskNode", rect((0, 0), (30, 260), (620, 190), (0, 0)), [], [card], active=False)


def main_ui():
    knob = node("Knob", rect((0.5, 0.5), (0, 0), (120, 120)), [image("#FFFFFF00", "circle")])
    base = node("Base", rect((0.5, 0.5), (0, 0), (260, 260)), [image("#FFFFFF00", "ring", thickness=0.12)], [knob])
    # The touch area a thumb walks from: from above the task tracker (whose top stands 450 above the
    # safe area's bottom: 23.4 % of a phone's height, 23.8 % of the notched one's) to 60 % up, and
    # from the left edge to the offer buttons' column (170 from the right edge), so a press on it
    # is never taken by the tracker or an offer.
    area = {"type": "RectTransform", "anchorMin": [0, 0.25], "anchorMax": [1, 0.6], "anchoredPosition": [-95, 0],
            "sizeDelta": [-190, 0], "pivot": [0.5, 0.5]}
    joystick = node("HomeJoystickUI", area,
                    [image("#00000000", "box", True), {"type": "HomeJoystickUI", "base": "Base", "knob": "Base/Knob"}],
                    [base])
    # Between Gear (ending at 390) and Shop (starting 220 + 170 from the right edge) on the phone.
    play = node("_palyGameButton", rect((0.5, 0), (0, 60), (280, 150), (0.5, 0)),
                [image("#FFB020", "box", True, cornerRadius=0.4), {"type": "Button"}],
                [node("Caption", rect((0.5, 0.5), (0, 10), (270, 80)), text("", 60, INK, tag="home_play")),
                 node("Cost", rect((0.5, 0), (0, 18), (270, 40)), text("-5", 32, INK))])
    buttons = [side_button("_homeHeroButton", (30, 60), FACE_PURPLE, "home_hero", "Hud/hero"),
               side_button("_equipButton", (220, 60), FACE_BLUE, "home_equip", "Hud/equip"),
               side_button("_storeButton", (-220, 60), FACE_RED, "home_store", "Hud/store", (1, 0)),
               side_button("_dailyTaskButton", (-30, 60), FACE_GREEN, "home_task", "Hud/task", (1, 0))]
    bottom = node("Bottom", stretch(), [], [play] + buttons)
    safe = node("Safe", stretch(), [{"type": "SafeAreaFitSize"}], [bottom, offer_buttons(), task_tracker()])
    return {"name": "HomeMainUI", "active": False,
            "components": [stretch(), {"type": "HomeMainUI", "group": "Base"}],
            "children": [joystick, safe]}


# The HUD's texts: tag -> (English, Chinese).
TEXTS = {
    "main_task_complete": ("Task complete! Tap to claim", "任务完成！点击领取"),
    # The home map's names: the buildings by id, the battle gate, and the construction site.
    "map_build_1": ("Shop", "商店"),
    "map_build_2": ("Tavern", "酒馆"),
    "map_build_3": ("Forge", "铁匠铺"),
    "map_build_4": ("Task Board", "任务板"),
    "map_build_5": ("Patrol Camp", "巡逻营地"),
    "map_build_6": ("Treasury", "宝库"),
    "map_build_7": ("Challenge Gate", "挑战之门"),
    "map_build_play": ("To Battle", "出战"),
    "map_build_site": ("Build", "建造"),
    "map_build_tip": ("Tap to build", "点击建造"),
}


def write(path, doc):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("Home/HomeMap.json", home_map())
    write("ui/HomeHallUI.json", hall_ui())
    write("ui/HomeMainUI.json", main_ui())
    for column, code in enumerate(["en", "cn"]):
        ui_nodes.write_strings(code, column, TEXTS, "home hud", "scripts/ui/gen_home_scene.py")
