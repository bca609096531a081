"""Node builders and file writers shared by the UI template generators in this folder.

A template is a tree of nodes: {"name", "components": [RectTransform, ...], "children", "active"}.
Two node styles are in use and both are kept byte for byte, since the committed templates are
generated output:
  node(), image(), text()       the home pages' style: every node lists its children (even none),
                                an image names its sprite shape ("box", "circle", "polygon")
  compact_node(), sprite_image(), fit_text(), fit_label(), sprite_button()
                                the battle screens' style: children only where there are some,
                                an image takes a whole sprite dict (ROUND, CIRCLE, ...) or none

Import from a generator in this folder:  from ui_nodes import rect, stretch, node, ...
(the folder of the running script is on the module path; a generator imported from elsewhere puts
it there first).
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
import string_blocks  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

WHITE = "#FFFFFF"
# Button faces and the captions that read on them (4.5:1 or better, as the layout check asks): the
# deep faces carry white captions, the bright ones (gold, orange, sky, cyan, pink) INK captions.
FACE_GREEN = "#1F7D44"
FACE_BLUE = "#2C66E0"
FACE_RED = "#CC3A40"
FACE_PURPLE = "#7A4FF0"
INK = "#1A1A22"


def luminance(colour):
    """Relative luminance of "#RRGGBB" (any alpha after it is ignored)."""
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def caption_colour(face):
    """The caption colour for a button face: white or INK, whichever stands out more."""
    return WHITE if contrast(WHITE, face) >= contrast(INK, face) else INK
ROUND = {"shape": "box", "cornerRadius": 0.22, "pixelsPerUnit": 192}
ROUND_SMALL = {"shape": "box", "cornerRadius": 0.12, "pixelsPerUnit": 192}
CIRCLE = {"shape": "circle", "pixelsPerUnit": 192}


# ---- transforms ---------------------------------------------------------------------------------
def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    """A fixed-size rect at its anchor (or between anchor and anchor_max), pivot at its centre by default."""
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot or (0.5, 0.5))}


def stretch(off_min=(0, 0), off_max=(0, 0)):
    """A rect filling its parent, less the given offsets."""
    return {"type": "RectTransform", "stretch": True, "offsetMin": list(off_min), "offsetMax": list(off_max)}


# ---- the home pages' style ----------------------------------------------------------------------
def image(color, shape="box", raycast=False, **extra):
    s = {"shape": shape}
    s.update(extra)
    return {"type": "Image", "color": color, "raycastTarget": raycast, "sprite": s}


def node(name, rt, comps=(), children=(), active=True):
    n = {"name": name, "components": [rt] + list(comps), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def text(value="", size=44, color=WHITE, tag=None, align="MiddleCenter", bold=True, best_fit=False):
    """A Text component, and a LocalizedText after it when the text comes from the string tables."""
    c = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "bold": bold,
          "raycastTarget": False}]
    if best_fit:
        c[0].update({"bestFit": True, "minSize": max(14, size // 2), "maxSize": size})
    if tag:
        c.append({"type": "LocalizedText", "tag": tag})
    return c


# ---- the battle screens' style ------------------------------------------------------------------
def sprite_image(color, sprite=None, raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def compact_node(name, rt, comps=(), children=(), active=True):
    n = {"name": name, "components": [rt] + list(comps)}
    if not active:
        n["active"] = False
    if children:
        n["children"] = list(children)
    return n


def fit_text(value="", size=40, color=WHITE, align="MiddleCenter", bold=False, tag=None, best_fit=False):
    return text(value, size, color, tag, align, bold, best_fit)


def fit_label(name, rt, value="", size=40, color=WHITE, align="MiddleCenter", bold=False, tag=None, active=True,
              best_fit=False):
    return compact_node(name, rt, fit_text(value, size, color, align, bold, tag, best_fit), active=active)


def sprite_button(name, rt, color, caption_tag=None, caption="", size=40, children=(), sprite=ROUND, active=True,
                  extra=(), caption_color=None):
    """A Button with its caption (when it has one) shrunk to fit, then the given children. The caption
    takes the colour that reads on the face unless one is given."""
    kids = []
    if caption_tag or caption:
        kids.append(fit_label("Label", stretch((10, 6), (-10, -6)), caption, size,
                              caption_color or caption_colour(color), bold=True,
                              tag=caption_tag, best_fit=True))
    kids += list(children)
    return compact_node(name, rt, [sprite_image(color, sprite, raycast=True), {"type": "Button"}] + list(extra),
                        kids, active=active)


# ---- files --------------------------------------------------------------------------------------
def write(path, doc, indent=1, ensure_ascii=False):
    """Writes a template to assets/<path>, making its folder."""
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=indent, ensure_ascii=ensure_ascii)
        f.write("\n")


def write_strings(code, column, texts, name, script, skip_taken=False):
    """Rewrites the block "<name>: generated by <script>" of assets/strings/strings-<code>.xml where
    it stands (appended before </Resources> when missing), so other blocks never move.

    texts maps a tag to its texts by language column. With skip_taken, a tag that another block of
    the file already has is left to it."""
    string_blocks.write_block(string_blocks.table_path(code), *string_blocks.markers(name, script),
                              {tag: v[column] for tag, v in texts.items()}, skip_taken=skip_taken)
