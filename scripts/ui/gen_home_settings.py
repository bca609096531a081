#!/usr/bin/env python3
"""Writes the settings, language and rating screens' templates and texts:
assets/ui/HomeSettingPage.json (with its language panel), assets/ui/HomeEvaluatePage.json and the
rating dialogs assets/Dialogs/RatingStarDialog.json, RatingSimpleDialog.json, ContactUsDialog.json,
and the screens' texts in assets/strings/strings-en.xml and strings-cn.xml (a marker block).

Pages are laid out on the 1080 x 1920 portrait reference canvas; nodes are named after the fields
that point at them.

Run from the repository root:  python3 scripts/ui/gen_home_settings.py
"""
import math

from ui_nodes import FACE_BLUE, FACE_GREEN, FACE_PURPLE, FACE_RED, caption_colour, image, node, rect, stretch, text, write
import ui_nodes

PANEL = "#262C3A"
EDGE = "#48536E"
ON = FACE_GREEN
OFF = "#5A6275"
GOLD = "#FFC83D"

# tag: (English, Chinese)
TEXTS = {
    "setting_title": ("Settings", "设置"),
    "setting_music": ("Music", "音乐"),
    "setting_sound": ("Sound", "音效"),
    "setting_vibration": ("Vibration", "震动"),
    "setting_effect": ("Effects", "特效"),
    "setting_language": ("Language", "语言"),
    "setting_feedback": ("Feedback", "反馈"),
    "setting_feedback_write_to": ("Write to us at {0}", "请写信至 {0}"),
    "setting_rate": ("Rate us", "评价"),
    "setting_on": ("ON", "开"),
    "setting_off": ("OFF", "关"),
    "language_title": ("Language", "语言"),
    "evaluate_title": ("Enjoying the game?", "喜欢这个游戏吗？"),
    "evaluate_intro": ("Tap a star to rate us", "点击星星为我们评分"),
    "evaluate_button": ("Rate", "评分"),
    "please_select_grade": ("Please choose a rating first", "请先选择评分"),
    "thank_evaluate": ("Thank you for your rating!", "感谢您的评价！"),
    "rating_simple_intro": ("Enjoying the game? Rate it in the store!", "喜欢这个游戏吗？去商店评分吧！"),
    "contact_us_title": ("Contact us", "联系我们"),
    "contact_us_intro": ("Tell us how we can make the game better.", "告诉我们如何让游戏变得更好。"),
    "contact_us_yes": ("Write to us", "写信给我们"),
    "contact_us_not_now": ("Not now", "以后再说"),
}


def star_points():
    pts = []
    for i in range(10):
        r = 0.5 if i % 2 == 0 else 0.2
        a = math.pi / 2 + i * math.pi / 5
        pts.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    return pts


def star(color, raycast=False):
    return image(color, "polygon", raycast, points=star_points())


def button(name, pos, size, color, tag, anchor=(0.5, 0.5), font=44):
    return node(name, rect(anchor, pos, size), [image(color, "box", True, cornerRadius=0.35), {"type": "Button"}],
                [node("Label", stretch(), text(TEXTS[tag][0], font, caption_colour(color), tag=tag))])


def close_button(pos):
    return node("_closeButton", rect((1, 1), pos, (96, 96), (1, 1)), [image(FACE_RED, "circle", True), {"type": "Button"}],
                [node("Label", stretch(), text("X", 48))])


def mask():
    return node("_maskButton", stretch(), [image("#05070CB0", "box", True), {"type": "Button"}])


def panel(size, children):
    return node("Panel", rect((0.5, 0.5), (0, 0), size),
                [image(PANEL, "box", True, cornerRadius=0.06, outline=0.01, outlineColor=EDGE)], children)


def title(tag, y=-40):
    return node("Title", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                          "anchoredPosition": [0, y], "sizeDelta": [-160, 90]}, text(TEXTS[tag][0], 56, GOLD, tag))


def switch(name, label_tag, y):
    # The template shows the off look, the state a switch has until the page sets it.
    knob_on = node("_select", rect((1, 0.5), (-10, 0), (110, 80), (1, 0.5)), [image(ON, "box", cornerRadius=0.5)],
                   [node("Label", stretch(), text(TEXTS["setting_on"][0], 34, tag="setting_on"))], active=False)
    knob_off = node("_normal", rect((0, 0.5), (10, 0), (110, 80), (0, 0.5)), [image(OFF, "box", cornerRadius=0.5)],
                    [node("Label", stretch(), text(TEXTS["setting_off"][0], 34, tag="setting_off"))])
    tip = node("_tip", rect((0, 0.5), (-40, 0), (24, 24)), [image("#E5484D", "circle")])
    track = node(name, rect((1, 0.5), (-60, 0), (240, 100), (1, 0.5)),
                 [image("#141925", "box", True, cornerRadius=0.5), {"type": "Button"}, {"type": "SwitchButton"}],
                 [knob_off, knob_on, tip])
    label = node("Label", rect((0, 0.5), (60, 0), (400, 90), (0, 0.5)),
                 text(TEXTS[label_tag][0], 46, tag=label_tag, align="MiddleLeft"))
    return node(name + "Row", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "anchoredPosition": [0, y], "sizeDelta": [-80, 130]},
                [image("#1B2233", "box", cornerRadius=0.2)], [label, track])


LANGUAGE_ROWS = 4


def language_panel():
    rows = []
    for i in range(LANGUAGE_ROWS):
        normal = node("_normal", stretch(), [image("#1B2233", "box", cornerRadius=0.25)])
        selected = node("_seletct", stretch(), [image(ON, "box", cornerRadius=0.25)], active=False)
        label = node("_language", stretch(), text("-", 46))
        rows.append(node("LanguageStrip%d" % i, rect((0.5, 1), (0, -170 - i * 140), (640, 120), (0.5, 1)),
                         [image("#00000000", "box", True), {"type": "Button"},
                          {"type": "MutexButton", "isDefualt": i == 0}, {"type": "LanguageStrip"}],
                         [normal, selected, label]))
    close = node("_clsoeButton", rect((1, 1), (-20, -20), (96, 96), (1, 1)),
                 [image(FACE_RED, "circle", True), {"type": "Button"}], [node("Label", stretch(), text("X", 48))])
    body = node("Panel", rect((0.5, 0.5), (0, 0), (760, 260 + LANGUAGE_ROWS * 140)),
                [image(PANEL, "box", True, cornerRadius=0.06, outline=0.01, outlineColor=EDGE)],
                [title("language_title"), node("Rows", stretch(), [], rows), close])
    return node("_secondPage", stretch(), [{"type": "LanguagePage"}], [mask(), body],
                active=False)


def setting_page():
    rows = [switch("_music", "setting_music", -170), switch("_sound", "setting_sound", -320),
            switch("_shake", "setting_vibration", -470), switch("_effect", "setting_effect", -620)]
    lang = node("LanguageRow", {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "anchoredPosition": [0, -770], "sizeDelta": [-80, 130]},
                [image("#1B2233", "box", cornerRadius=0.2)],
                [node("Label", rect((0, 0.5), (60, 0), (300, 90), (0, 0.5)),
                      text(TEXTS["setting_language"][0], 46, tag="setting_language", align="MiddleLeft")),
                 node("_languagebutton", rect((1, 0.5), (-60, 0), (380, 100), (1, 0.5)),
                      [image(FACE_BLUE, "box", True, cornerRadius=0.4), {"type": "Button"}],
                      [node("_textCurrLanguage", stretch(), text("English", 42))])])
    feedback = button("_feedBackButton", (-200, 90), (340, 120), FACE_PURPLE, "setting_feedback", (0.5, 0))
    rate = button("_evaluateButton", (200, 90), (340, 120), "#FFB020", "setting_rate", (0.5, 0))
    body = panel((900, 1140), [title("setting_title")] + rows + [lang, feedback, rate, close_button((-20, -20))])
    return {"name": "HomeSettingPage", "active": False,
            "components": [stretch(), {"type": "HomeSettingPage", "group": "PopPage",
                                       "closeButton": "Panel/_closeButton", "backGround": "Panel"}],
            "children": [mask(), body, language_panel()]}


def evaluate_page():
    stars = []
    for i in range(5):
        light = node("_light", rect((0.5, 0.5), (0, 0), (120, 120)), [star(GOLD)], active=False)
        stars.append(node("Star%d" % (i + 1), rect((0.5, 0.5), (-300 + i * 150, 0), (140, 140)),
                          [star(OFF, True), {"type": "StarStrip"}], [light]))
    row = node("Stars", rect((0.5, 0.5), (0, -10), (760, 160)), [], stars)
    intro = node("Intro", rect((0.5, 0.5), (0, 130), (760, 80)), text(TEXTS["evaluate_intro"][0], 40, "#E3E7F0",
                                                                    "evaluate_intro", bold=False))
    rate = button("_evaluateButton", (0, 70), (380, 120), "#FFB020", "evaluate_button", (0.5, 0))
    body = panel((860, 640), [title("evaluate_title"), intro, row, rate, close_button((-20, -20))])
    return {"name": "HomeEvaluatePage", "active": False,
            "components": [stretch(), {"type": "HomeEvaluatePage", "group": "PopPage",
                                       "closeButton": "Panel/_closeButton", "backGround": "Panel"}],
            "children": [mask(), body]}


def dialog(name, comp, children, size):
    anim = {"type": "Animator", "defaultState": "Shown", "unscaledTime": True,
            "parameters": {"Show": "trigger", "Hide": "trigger"},
            "states": [{"name": "Shown", "length": 1, "loop": True},
                       {"name": "Show", "length": 0.2, "next": "Shown",
                        "tracks": {"scale": [[0, 0.85], [0.14, 1.04], [0.2, 1]]}},
                       {"name": "Hide", "length": 0.15, "tracks": {"scale": [[0, 1], [0.15, 0.85]]}}],
            "transitions": [{"from": "Any", "to": "Show", "trigger": "Show"},
                            {"from": "Any", "to": "Hide", "trigger": "Hide"}]}
    comp = dict(comp)
    comp.update({"animator": "SafeArea/Panel", "closeButton": "SafeArea/Panel/_closeButton"})
    body = node("Panel", rect((0.5, 0.5), (0, 0), size),
                [image(PANEL, "box", True, cornerRadius=0.06, outline=0.01, outlineColor=EDGE), anim],
                children + [close_button((-20, -20))])
    return {"name": name, "active": False,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 101},
                           {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize",
                            "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "screenMatchMode": "Expand"}, comp],
            "children": [node("Backdrop", stretch(), [image("#0B0E14B8", "box", True)]),
                         node("SafeArea", stretch(), [{"type": "SafeAreaFitStretchAll"}], [body])]}


def blink_animator():
    return {"type": "Animator", "defaultState": "Idle",
            "parameters": {"IsBlink": "bool"},
            "states": [{"name": "Idle", "length": 1, "loop": True},
                       {"name": "Blink", "length": 0.6, "loop": True,
                        "tracks": {"scale": [[0, 1], [0.3, 1.25], [0.6, 1]]}}],
            "transitions": [{"from": "Idle", "to": "Blink", "bool": "IsBlink", "value": True},
                            {"from": "Blink", "to": "Idle", "bool": "IsBlink", "value": False}]}


def rating_star_dialog():
    stars = []
    for i in range(5):
        on = node("_starOnImg", stretch(), [star(GOLD)], active=False)
        off = node("_starOffImg", stretch(), [star(OFF)])
        stars.append(node("Star%d" % (i + 1), rect((0.5, 0.5), (-300 + i * 150, 0), (130, 130)),
                          [image("#00000000", "box", True), {"type": "Button"}, blink_animator(),
                           {"type": "RatingClickableStar", "starIndex": i + 1}], [off, on]))
    intro = node("Intro", rect((0.5, 0.5), (0, 130), (760, 80)),
                 text(TEXTS["evaluate_intro"][0], 40, "#E3E7F0", "evaluate_intro", bold=False))
    rate = button("_rateButton", (0, 70), (380, 120), "#FFB020", "evaluate_button", (0.5, 0))
    return dialog("RatingStarDialog", {"type": "RatingStarDialog"},
                  [title("evaluate_title"), intro, node("Stars", rect((0.5, 0.5), (0, -10), (760, 160)), [], stars),
                   rate], (860, 640))


def rating_simple_dialog():
    intro = node("Intro", rect((0.5, 0.5), (0, 40), (720, 160)),
                 text(TEXTS["rating_simple_intro"][0], 42, "#E3E7F0", "rating_simple_intro", bold=False))
    rate = button("_rateButton", (0, 60), (380, 120), "#FFB020", "evaluate_button", (0.5, 0))
    return dialog("RatingSimpleDialog", {"type": "RatingSimpleDialog"}, [title("evaluate_title"), intro, rate],
                  (820, 520))


def contact_us_dialog():
    intro = node("Intro", rect((0.5, 0.5), (0, 40), (720, 160)),
                 text(TEXTS["contact_us_intro"][0], 42, "#E3E7F0", "contact_us_intro", bold=False))
    yes = button("_btnYes", (-190, 60), (340, 120), FACE_GREEN, "contact_us_yes", (0.5, 0), 40)
    no = button("_btnNotNow", (190, 60), (340, 120), OFF, "contact_us_not_now", (0.5, 0), 40)
    return dialog("ContactUsDialog", {"type": "ContactUsDialog"}, [title("contact_us_title"), intro, yes, no],
                  (820, 520))


if __name__ == "__main__":
    write("ui/HomeSettingPage.json", setting_page())
    write("ui/HomeEvaluatePage.json", evaluate_page())
    write("Dialogs/RatingStarDialog.json", rating_star_dialog())
    write("Dialogs/RatingSimpleDialog.json", rating_simple_dialog())
    write("Dialogs/ContactUsDialog.json", contact_us_dialog())
    for column, code in enumerate(["en", "cn"]):
        ui_nodes.write_strings(code, column, TEXTS, "settings pages", "scripts/ui/gen_home_settings.py")
