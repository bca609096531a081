"""The difficulty curve of the game: every number that sets how hard a chapter row is, and what the
home game pays and charges for getting stronger, as functions of the chapter row (1 to 34).

The intended shape:
- Row 1 is the first battle, played by a new player's hero at level 1 with nothing worn. It is won
  by a player who keeps moving, even one who picks up only the crystals it happens to walk over:
  the early waves teach, the boss wave is the climax of the run, never a wall.
- Rows 2 to 10 stay easy for a player who spends what the won rows paid: they are won nearly always.
- From row 10 on the chapters climb steadily: each row asks a little more of the player's home
  progress than the one before it, until the last rows are won about every second try. No row is a
  wall: a family's harder skills are paid for by lower numbers (SKILL_COST), so the curve follows the
  design, not which family a chapter uses.
- Progress at home counts: a player who never spends loses from the first chapters on, and a player
  who earns a quarter more than the model wins clearly more often than one who earns a quarter less.
  That is why the hero's levels and the equipment carry a large share of a late hero's strength.
- The crowds grow with the chapter: a horde of weak runners joins the later waves of every row, a
  few dozen monsters at once in the first chapters and some hundreds in the last.

Monster numbers are per family (a family of monsters serves three rows: rows 3k-2 .. 3k); they are
read at the family's first row, and the rows within a family climb through their waves (spawn_scale).
The generators import these functions: gen_monsters (monster numbers), gen_battle_rules (waves),
gen_home_progress (coins, hero levels, equipment).
"""

LAST_ROW = 34
CURVE_ROWS = 33  # the curve runs over rows 1 to 33; row 34 is a step past it
FAMILIES = 12


def progress(row):
    """0 at the first row, 1 at row 33 (a little more at row 34)."""
    return (row - 1) / (CURVE_ROWS - 1)


def family_of(row):
    """The monster family of a chapter row."""
    return min(FAMILIES, (row - 1) // 3 + 1)


def family_first_row(family):
    return 3 * (family - 1) + 1


def slot_in_family(row):
    """0, 1 or 2: the row's place among its family's three rows."""
    return (row - 1) % 3


# ---------------------------------------------------------------------------------------------
# Monsters: multipliers of the kinds' base numbers (gen_monsters.KINDS), by family.
# ---------------------------------------------------------------------------------------------
# What a family's own skills cost it in numbers: a family whose skills hit harder (exploding
# runners, vanishing dashers, chained sprints) has lower health and attack than the curve alone
# would give it, so that its chapters stay on the curve. Measured with the scripted player:
SKILL_COST = {  # family -> (health factor, attack factor)
    4: (0.9, 1), 5: (0.9, 1),    # Imp and Golem: dragon bursts and chained dashes
    6: (0.85, 1),                # Wisp: its last two rows ended many runs in their late waves
    7: (0.45, 0.4),              # Spider: exploding normals, vanishing runners, a chained boss (was a wall)
    8: (0.9, 1), 9: (0.9, 1),    # Wasp and Wraith: sprinting runners, healers, edge shooters
    10: (1.25, 1),               # Crystal: its skills are the mildest of the late families
    11: (0.95, 1),               # Magma: exploding normals and falling stones
    12: (1.1, 1),                # Void: the last family, a step past the curve
}

# What the equipment's levels add to the model player's home strength by a family's rows: the
# pieces gain twice as much per level as the hero's first numbers would suggest (equip_attack,
# equip_health), so that a player's spending counts most where the hero's levels have run out. The
# factors start from the progression model's attack and health at the family's middle row over
# what the same levels gave at one point of attack per level, and were then set by measurement
# (bench_balance) so that the late blocks climb without a wall and the last rows are won about every
# second try; the family's health and attack follow them.
EQUIPMENT_CLIMB = {7: 1.0, 8: 1.5, 9: 1.4, 10: 1.85, 11: 1.55, 12: 1.6}


def equipment_climb(family):
    return EQUIPMENT_CLIMB.get(family, 1)


def late_climb(family):
    """The extra health of the last families: the late chapters ask more of a player's home
    progress, so that they are won about every second try at the end."""
    return 1 + LATE_CLIMB * (max(0, family - 6) + max(0, family - 9))


LATE_CLIMB = 0.15
LATE_ATTACK_CLIMB = 0.04  # the same for attack


def monster_health(family):
    """Health of a family's kinds (times the base numbers)."""
    t = family - 1
    return (0.7 * (1 + 0.55 * t + 0.04 * t * t) * late_climb(family) * SKILL_COST.get(family, (1, 1))[0]
            * equipment_climb(family))


# How fast a family's health grows from wave to wave, on top of the curve. The first family's grows
# slowly: a new player's hero has nothing but what the run gives it, and its late waves must stay
# beatable with that; measured, the growth was what ended first battles before their boss. The next
# two families climb from there to the curve's growth instead of jumping to it (the jump made the
# late waves of rows 4 to 9 where the early chapters were lost).
WAVE_GROWTH = {1: 0.3, 2: 0.65, 3: 0.85}


def monster_health_growth(family):
    """Health gained per wave of a run (times the base numbers' HPWaveUp)."""
    return (0.7 * (1 + 0.45 * (family - 1)) * SKILL_COST.get(family, (1, 1))[0] * WAVE_GROWTH.get(family, 1)
            * equipment_climb(family))


def monster_attack(family):
    """Attack of a family's kinds (times the base numbers)."""
    return ((1 + 0.3 * (family - 1)) * (1 + LATE_ATTACK_CLIMB * max(0, family - 6)) * SKILL_COST.get(family, (1, 1))[1]
            * equipment_climb(family))


def monster_speed(family):
    return 1 + 0.02 * (family - 1)


def monster_xp(family):
    return 1 + 0.25 * (family - 1)


# family -> (health factor, attack factor) of its bosses. The first family's boss ends the first
# battle: a climax that a hero who reached it beats, not a wall; the next two families' are a little
# lighter than the curve for the same reason.
BOSSES = {1: (0.4, 0.6), 2: (0.85, 0.9), 3: (0.85, 0.9)}


def boss_health(family):
    """Health of the mid and final bosses, on top of monster_health."""
    return BOSSES.get(family, (1, 1))[0]


def boss_attack(family):
    """Attack of the mid and final bosses, on top of monster_attack."""
    return BOSSES.get(family, (1, 1))[1]


# ---------------------------------------------------------------------------------------------
# Waves.
# ---------------------------------------------------------------------------------------------
def wave_count(row):
    """10 waves in the first chapter, 20 in the last."""
    return 10 + round(10 * progress(row))


def wave_seconds(row, wave_progress, last):
    """The length of a wave (wave_progress: 0 at the first wave, 1 at the last)."""
    if last:
        return 60
    seconds = int(round(20 + (30 + 10 * progress(row)) * wave_progress))
    return min(60, max(20, seconds))


FIRST_BATTLE_SPAWNS = 0.8  # the first battle's crowds, a little thinner than the curve's start
# A new player picks up few crystals in the first battle: the pickup reach is small, so a crystal
# must be walked over, and a person who keeps away from the monsters walks over few of them (a
# player who never heads for one picks up about 50 in the run, one who goes for them about 450).
# Without crystals the wave shops cannot be paid from the fourth wave on and the hero falls behind,
# so the first battle starts with a purse that pays the first shops' offers; the boss is still met
# by a hero who earned the rest of the build.
FIRST_BATTLE_START_CRYSTALS = 150


def start_crystals(row):
    """The crystals a run of the row starts with (the first wave shop's purse)."""
    if row == 1:
        return FIRST_BATTLE_START_CRYSTALS
    return 30 + 5 * ((row - 1) // 3)


def spawn_scale(row):
    """How many monsters the row's pipelines bring (times the base counts of gen_battle_rules): it
    grows with the row, and within a family the later rows push harder."""
    if row == 1:
        return FIRST_BATTLE_SPAWNS
    return (1.0 + 0.6 * progress(row) + 0.15 * slot_in_family(row)) * ROW_SPAWNS.get(row, 1)


# Single rows whose pipelines bring fewer monsters than the curve (their hordes stay whole, they
# make the late rows' peak crowds). Row 31 is the first and lightest row of the Magma family, yet
# it was lost most of the late rows: its exploding normals and falling stones meet a hero who has
# just left the milder Crystal family.
ROW_SPAWNS = {31: 0.7}


def horde(row, wave_progress):
    """The size of each horde of the wave: a crowd of weak monsters that comes at once, from one
    side; 0 for none. Hordes come from the middle of a run on, a few dozen monsters in the first
    chapters and some hundreds in the last. They make the peak crowd without filling every frame
    of the run with it."""
    if row == 1 or wave_progress < 0.5:
        return 0
    return round(HORDE_START + HORDE_STEP * (row - 1))


HORDE_START, HORDE_STEP = 8, 10.3
HORDE_EVERY = 60  # seconds between the hordes of a wave (one in the middle of a wave up to a minute)

# The kind of the horde (gen_battle_rules' numbering: 1 normal, 2 fast): the normals, except in
# the families whose normals explode at death (a horde of them would be one blast after another).
HORDE_KIND = {7: 2, 11: 2, 12: 2}


def horde_kind(row):
    return HORDE_KIND.get(family_of(row), 1)


# ---------------------------------------------------------------------------------------------
# The home game: what a won chapter pays and what getting stronger costs.
# ---------------------------------------------------------------------------------------------
def chapter_coins(row):
    """Coins for winning a chapter row."""
    return 300 + 150 * (row - 1)


def box_coins(row):
    """Coins of the row's first chapter box."""
    return 200 + 50 * row


def hero_level_price(level):
    """Coins of rising from `level` to the next."""
    return 150 + 100 * (level - 1)


def hero_level_gain(level):
    """How much of a hero's per-level HP and attack (gen_home_progress.HEROES) `level` has on top of
    level 1."""
    return level - 1


def equip_level_price(level):
    """Coins of rising an equipment piece from `level` to the next."""
    return 100 + 60 * (level - 1)


def equip_health(step):
    """HP of a health piece at level 1 and per level, by quality step (1: the lowest)."""
    return 12 * step, 2 * (2 + step)


def equip_attack(step):
    """Attack of an attack piece at level 1 and per level, by quality step."""
    return 2 * step, 2
