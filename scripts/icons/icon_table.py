"""The game's icon names and the icon of the Game Icons set that draws each.

One entry a name: (icon name, set icon). The icon name is what a config table's Icon field (or a
template's icon sprite) says; the file is assets/icons/<icon name>.svg. Within a group no two names
share a set icon, so a player tells every weapon, prop or piece of equipment apart; a name written
in two groups (a prop that places a tower and the tower itself) is written once with `same`.
"""

WEAPONS = {  # families; a family's qualities share its icon, tinted by quality on the cards
    "pistol": "pistol-gun", "sword": "broadsword", "spear": "spear-feather", "shotgun": "sawed-off-shotgun",
    "hammer": "warhammer", "chakram": "chakram", "bomb": "unlit-bomb", "boomerang": "boomerang",
    "knuckles": "brass-knuckles", "firewand": "fire-wave",
}

PROPS = {
    "bandage": "bandage-roll", "leather_patch": "leather-vest", "whetstone": "stone-block", "scope": "telescope",
    "running_shoes": "running-shoe", "magnet_charm": "magnet", "clover": "clover", "herb_pouch": "herbs-bundle",
    "sharp_glasses": "sunglasses", "spark_stone": "flint-spark", "thorn_bracelet": "crown-of-thorns",
    "lucky_coin": "two-coins", "energy_drink": "soda-can", "vampire_fang": "fangs", "long_barrel": "reload-gun-barrel",
    "feather": "feather", "double_pouch": "swap-bag", "gift_wrap": "present", "healing_crystal": "crystal-growth",
    "tombstone": "tombstone", "match": "match-head", "rock_totem": "totem", "spring": "bouncing-spring",
    "recycler": "recycle", "free_ticket": "ticket", "bubble_wand": "bubbles", "piggy_bank": "piggy-bank",
    "mortar_tower": "mortar", "burning_oil": "oil-drum", "lumberjack_axe": "wood-axe", "petal_crown": "laurel-crown",
    "blood_pact": "bleeding-heart", "cursed_hourglass": "hourglass", "iron_heart": "heart-armor",
    "growth_seed": "plant-seed", "critical_eye": "bullseye", "powder_keg": "powder", "spiked_armor": "spiked-armor",
    "war_drum": "drum", "weapon_rack": "crossed-swords", "rubber_bullets": "bullets", "serrated_edge": "serrated-slash",
    "harvest_scythe": "scythe", "mine_kit": "land-mine", "gun_turret": "turret", "phantom_cloak": "cloak",
    "heavy_boots": "metal-boot", "lucky_charm": "horseshoe", "blood_chalice": "jeweled-chalice",
    "plague_flask": "bubbling-flask", "golden_scale": "scales", "frost_halo": "snowflake-2",
    "medical_tower": "first-aid-kit", "shock_tower": "tesla-coil", "flame_tower": "flamethrower",
    "crystal_magnet": "crystal-cluster", "supply_crate": "wooden-crate", "frost_bell": "ringing-bell",
    "elixir": "magic-potion", "box_map": "treasure-map",
}

ATT = {  # the hero's attributes (stat rows)
    "MaxHP": "heart-plus", "HPRegeneration": "health-increase", "Armor": "checked-shield", "Damage_Prec": "fist",
    "MeleeDamage": "sword-brandish", "RangedDamage": "high-shot", "ElementalDamage": "fire-ring",
    "LifeSteal": "drop", "EngineeringDamage": "spanner", "CritChance_Prec": "on-target",
    "CritDamage_Prec": "crossed-slashes", "MoveSpeed": "sprint", "Dodge_Prec": "dodging", "Tyrants": "evil-minion",
    "AttackCD": "stopwatch", "AttackSpeed_Prec": "lightning-trio", "MeleeReduction": "shield-reflect",
    "RangedReduction": "arrows-shield", "AllReduction": "bell-shield", "PickUpRange": "magnet-blast",
    "ExtendEXP_Prec": "upgrade", "ExtendCoin_Prec": "coins-pile", "Repel": "push", "BodySize": "body-height",
    "BulletSize": "heavy-bullets", "AttackScope": "radar-sweep", "BulletShift": "bullet-impacts",
    "BulletSpeed": "supersonic-bullet", "Ballistics": "striking-arrows", "Diffusion": "spray",
    "Penetrate": "piercing-sword", "PenetrateReduction_Prec": "broken-shield", "Catapult": "bouncing-sword",
    "Revival": "angel-wings", "WallReflection": "mirror-mirror", "Harvesting": "wheat", "Luck": "clover-spiked",
    "SupplyRecovery_Prec": "medical-pack", "ExtendEXP_Crystal": "crystal-shine", "ExplodeRange": "explosion-rays",
    "ShopPrice": "price-tag", "DamageInvincible": "aura", "MonsterSpawnNumber_Prec": "minions",
    "MonsterSpawnSpeed": "back-forth", "ExplodeDamage": "mine-explosion", "TreeSpawnSpeed": "pine-tree",
    "FireDamage": "flame", "Attack": "sword-wound", "FixedHP": "glass-heart", "FireEffectSpeed": "fire-dash",
    "SwordSpiritRadius": "spinning-sword", "SwordSpiritRange": "winged-sword",
}

INTENSIFY = {  # the level-up choices
    "max_hp": "heart-bottle", "regeneration": "regeneration", "armor": "shield", "damage": "muscle-up",
    "melee": "sword-clash", "ranged": "bow-arrow", "life_steal": "vampire-dracula", "crit": "target-shot",
    "speed": "run", "dodge": "wingfoot", "attack_speed": "crossbow", "pickup": "magnet-man",
    "crit_damage": "sword-slice", "elemental": "fire-bowl", "harvesting": "farmer", "luck": "rolling-dices",
    "range": "arrow-scope", "toughness": "muscular-torso",
}

GOODS = {  # goods kinds
    "goods_1": "coins", "goods_2": "cut-diamond", "goods_3": "battery-75", "goods_4": "star-formation",
    "goods_5": "power-generator", "goods_7": "laurels", "goods_9": "gold-bar", "goods_10": "ankh",
    "goods_16": "tv", "goods_20": "flag-objective", "goods_50": "scroll-unfurled", "goods_51": "open-treasure-chest",
    "goods_52": "locked-chest", "goods_53": "key", "goods_54": "skeleton-key", "goods_55": "three-keys",
    "goods_56": "cancel",
    # equipment blueprints by slot
    "goods_101": "cowled", "goods_102": "armor-vest", "goods_103": "primitive-necklace", "goods_104": "belt-buckles",
    "goods_105": "winter-gloves", "goods_106": "walking-boot", "goods_107": "armor-blueprint",
}

HEROES = [  # (template name, hero goods id, hero icon, fragment icon)
    ("Normal", 1101, "person", "puzzle"),
    ("Ranger", 1102, "bowman", "arrow-cluster"),
    ("Warmonger", 1103, "barbarian", "battle-axe"),
    ("Master", 1104, "wizard-face", "wizard-staff"),
    ("MechanicalExpert", 1105, "mechanical-arm", "auto-repair"),
    ("SingleArm", 1106, "pirate-captain", "hook"),
    ("Ghost", 1107, "hooded-assassin", "cloak-dagger"),
    ("Berserker", 1108, "enrage", "bloody-sword"),
    ("Alchemist", 1109, "potion-of-madness", "round-bottom-flask"),
    ("Robot", 1110, "vintage-robot", "gears"),
]

EQUIP = {  # pieces by slot: cap, coat, necklace, belt, glove, shoe; 1..8 within a slot
    "cap": ["phrygian-cap", "visored-helm", "hood", "outback-hat", "black-knight-helm", "skull-mask",
            "crown", "horned-helm"],
    "coat": ["kevlar-vest", "chain-mail", "scale-mail", "trench-body-armor", "breastplate", "ninja-armor",
             "lightning-shield", "dragon-shield"],
    "necklace": ["pearl-necklace", "double-necklace", "bestial-fangs", "sun", "moon", "heart-necklace",
                 "gem-pendant", "dragon-orb"],
    "belt": ["rope-coil", "belt", "belt-armor", "ribbon", "black-belt", "rune-stone", "lightning-helix",
             "dragon-balls"],
    "glove": ["gloves", "boxing-glove", "gauntlet", "archery-target", "mailed-fist", "claw-slashes", "thor-fist",
              "dragon-breath"],
    "shoe": ["sandal", "leather-boot", "leg-armor", "winged-leg", "steeltoe-boots", "tabi-boot", "sonic-shoes",
             "fire-shield"],
}

SLOTS = {  # the equipment slots' badges (EquipType), small: plain silhouettes
    "cap": "light-helm", "coat": "shirt", "necklace": "necklace", "belt": "belt", "glove": "gloves",
    "shoe": "boots", "random": "dice-six-faces-three",
}

CHAPTERS = [  # map rows 1..34
    "house", "barn", "windmill", "forest", "ancient-ruins", "spider-web", "swamp", "sinking-ship",
    "swamp-bat", "desert", "sand-snake", "egyptian-temple", "crystal-bars", "gems", "floating-crystal",
    "mountain-road", "iceberg", "frozen-block", "volcano", "smoke-bomb", "earth-crack", "spooky-house", "graveyard",
    "church", "hive", "thorny-vine", "queen-crown", "mining", "sea-cliff", "anvil", "magic-gate",
    "portal", "castle", "stone-wall",
]

FUNCTIONS = {  # home features that open with progress
    "function_1": "calendar", "function_2": "cash", "function_3": "growth", "function_4": "open-book",
    "function_5": "dice-target", "function_6": "compass", "function_7": "swordwoman",
    "function_8": "shopping-bag", "function_9": "checklist",
}

TASKS = {"mainline_task_build": "hammer-nails", "mainline_task_goal": "flying-flag"}

MONSTER_FAMILIES = {  # the body's silhouette, coloured in the family's colour
    "Bat": "evil-bat", "Beetle": "scarab-beetle", "Crystal": "crystalize", "Golem": "rock-golem", "Imp": "imp",
    "Magma": "lava", "Slime": "slime", "Spider": "masked-spider", "Void": "black-hole-bolas", "Wasp": "wasp-sting",
    "Wisp": "spark-spirit", "Wraith": "spectre",
}

MONSTER_KINDS = {  # the badge each kind wears, so a fast one or a shooter is told at a glance
    "Normal": "plain-circle", "Fast": "speedometer", "Tough": "shield-bash", "Shooter": "crosshair",
    "Dasher": "charging-bull", "Splitter": "split-arrows", "Tree": "oak", "Elite": "star-medal",
    "MidBoss": "horned-skull", "Boss": "crowned-skull",
}

TOWERS = {  # the towers props place; drawn with the prop's icon
    "GunTower": "gun_turret", "FlameTower": "flame_tower", "FrostHalo": "frost_halo",
    "MedicalTower": "medical_tower", "ShockTower": "shock_tower", "MortarTower": "mortar_tower",
}

BUILDINGS = {
    "ShopBuild": "shop", "DrunkeryBuild": "beer-stein", "EquipBuild": "anvil-impact", "DailyTaskBuild": "notebook",
    "PatrolBuild": "camping-tent", "LotteryBuild": "card-random", "DailyChallengeBuild": "trophy",
}

HUD = {  # the home's HUD and page buttons
    "hero": "muscle-fat", "equip": "battle-gear", "store": "shopping-cart", "task": "scroll-quill",
    "play": "crossed-sabres", "settings": "cog", "energy": "power-lightning", "coin": "crown-coin",
    "diamond": "diamond-hard", "new_hand": "gift-of-knowledge", "daily_sign": "calendar-half-year", "grow_fund": "money-stack",
    "add_up": "chest", "hero_bag": "knapsack", "gift": "bubble-field", "pause": "pause-button",
    "refresh": "cycle", "close": "cross-mark", "back": "return-arrow",
    "box": "locked-box", "ad_box": "box-unpacking",  # the battle's box counters
}

CHESTS = {  # the shop's chests by type, tinted in the chest's colour
    "chest_1": "chest", "chest_2": "locked-chest", "chest_3": "open-treasure-chest", "chest_4": "strongbox",
    "chest_5": "cargo-crate",
}


def entries():
    """(group, icon name, set icon) in the order of the contact sheet."""
    out = []
    for k, v in WEAPONS.items():
        out.append(("Weapons", "Weapons/" + k, v))
    for k, v in PROPS.items():
        out.append(("Props", "Props/" + k, v))
    for k, v in INTENSIFY.items():
        out.append(("Intensify", "Intensify/" + k, v))
    for k, v in ATT.items():
        out.append(("Att", "Att/" + k, v))
    for k, v in GOODS.items():
        out.append(("Goods", k, v))
    for name, gid, hero, fragment in HEROES:  # a hero's goods shows the hero
        out.append(("Goods", "goods_%d" % gid, hero))
    for name, gid, hero, fragment in HEROES:
        out.append(("Goods", "goods_%d" % (gid + 100), fragment))
    for slot, icons in EQUIP.items():
        for i, v in enumerate(icons, 1):
            out.append(("Equip", "equip_%s_%d" % (slot, i), v))
    for k, v in SLOTS.items():
        out.append(("Slots", "Slots/" + k, v))
    for name, gid, hero, fragment in HEROES:
        out.append(("Heroes", "Heroes/" + name, hero))
    for i, v in enumerate(CHAPTERS, 1):
        out.append(("Chapters", "chapter_%d" % i, v))
    for k, v in FUNCTIONS.items():
        out.append(("Functions", k, v))
    for k, v in TASKS.items():
        out.append(("Tasks", k, v))
    for k, v in MONSTER_FAMILIES.items():
        out.append(("Monsters", "Monsters/" + k, v))
    for k, v in MONSTER_KINDS.items():
        out.append(("MonsterKinds", "MonsterKinds/" + k, v))
    for k, v in TOWERS.items():
        out.append(("Towers", "Towers/" + k, PROPS.get(v, v)))
    for k, v in BUILDINGS.items():
        out.append(("Buildings", "Buildings/" + k, v))
    for k, v in HUD.items():
        out.append(("Hud", "Hud/" + k, v))
    for k, v in CHESTS.items():
        out.append(("Chests", "Chests/" + k, v))
    return out
