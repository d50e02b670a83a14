#!/usr/bin/env python3
"""Writes the scenes of the eight shipped maps (data/Scene/N.xml) and the spawn and item
sections of their map files (data/Map/N.xml, with an empty node list).

The committed data are the files this writes; after running it, build the nodes with
`tanks-sim author-map --all` (which keeps the spawn and item sections), then check with
`tanks-sim maps` and look at `tanks-sim render --map N --out N.png`.

Each map is drawn on a mask of blocked cells, in cell coordinates (column cx from 0 on
the left, row cy from 0 at the bottom; the outer ring of cells is the border). The mask
is cut into rectangles, each a wall shape whose outline runs through the centres of its
edge cells, so a shape blocks exactly its own cells. Rectangles that touch without
overlapping get a bridging shape across the seam, so no shot slips between them.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)


class Layout:
    def __init__(self, index, name, width, height, floor, blocked, lit=False, ambient=None):
        self.index, self.name, self.w, self.h = index, name, width, height
        self.floor, self.blocked, self.lit, self.ambient = floor, blocked, lit, ambient
        self.mask = [[False] * width for _ in range(height)]
        self.blue, self.red, self.health, self.weapons = [], [], [], []
        self.props, self.lights = [], []

    # ---- drawing on the mask (inclusive cell rectangles) ----
    def fill(self, x0, y0, x1, y1, value=True):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                if 1 <= x < self.w - 1 and 1 <= y < self.h - 1:
                    self.mask[y][x] = value

    def clear(self, x0, y0, x1, y1):
        self.fill(x0, y0, x1, y1, False)

    def rot(self, x, y):
        return self.w - 1 - x, self.h - 1 - y

    def fill_rot(self, x0, y0, x1, y1):
        """A block and its copy turned half a turn about the centre."""
        self.fill(x0, y0, x1, y1)
        a, b = self.rot(x0, y0)
        c, d = self.rot(x1, y1)
        self.fill(a, b, c, d)

    def fill_mirror(self, x0, y0, x1, y1):
        """A block and its mirror image across the vertical centre line."""
        self.fill(x0, y0, x1, y1)
        self.fill(self.w - 1 - x0, y0, self.w - 1 - x1, y1)

    def room(self, x0, y0, x1, y1):
        """The walls of a room one cell thick; cut doors with clear()."""
        self.fill(x0, y0, x1, y0)
        self.fill(x0, y1, x1, y1)
        self.fill(x0, y0, x0, y1)
        self.fill(x1, y0, x1, y1)

    # ---- places ----
    def world(self, cx, cy):
        return (cx - self.w / 2 + 0.5, cy - self.h / 2 + 0.5)

    def teams_rot(self, blue_cells):
        self.blue = list(blue_cells)
        self.red = [self.rot(x, y) for x, y in blue_cells]

    def teams_mirror(self, blue_cells):
        self.blue = list(blue_cells)
        self.red = [(self.w - 1 - x, y) for x, y in blue_cells]

    def items_rot(self, health, weapons):
        for x, y in health:
            self.health += [(x, y), self.rot(x, y)]
        for x, y, kind in weapons:
            self.weapons += [(x, y, kind), self.rot(x, y) + (kind,)]

    def items_mirror(self, health, weapons):
        for x, y in health:
            self.health += [(x, y), (self.w - 1 - x, y)]
        for x, y, kind in weapons:
            self.weapons += [(x, y, kind), (self.w - 1 - x, y, kind)]

    def prop(self, kind, cx, cy, size=1.0, rotation=0, color=None):
        self.props.append((kind, cx, cy, size, rotation, color))

    def light(self, cx, cy, rng, color):
        self.lights.append((cx, cy, rng, color))


# ---- cutting the mask into wall shapes ----

def rectangles(layout):
    """Maximal runs of each row, merged upward while the run stays the same."""
    open_rects = {}
    done = []
    for y in range(layout.h):
        runs = []
        x = 0
        while x < layout.w:
            if layout.mask[y][x]:
                start = x
                while x < layout.w and layout.mask[y][x]:
                    x += 1
                runs.append((start, x - 1))
            else:
                x += 1
        next_open = {}
        for run in runs:
            if run in open_rects:
                x0, y0, x1, _ = open_rects.pop(run)
                next_open[run] = (x0, y0, x1, y)
            else:
                next_open[run] = (run[0], y, run[1], y)
        done.extend(open_rects.values())
        open_rects = next_open
    done.extend(open_rects.values())
    return sorted(done, key=lambda r: (r[1], r[0]))


def reach_border(layout, rect):
    """A shape that touches the border ring is stretched onto it, so no seam is left."""
    x0, y0, x1, y1 = rect
    if x0 == 1:
        x0 = 0
    if y0 == 1:
        y0 = 0
    if x1 == layout.w - 2:
        x1 = layout.w - 1
    if y1 == layout.h - 2:
        y1 = layout.h - 1
    return (x0, y0, x1, y1)


def bridges(rects):
    """A shape across every seam where two rectangles touch without overlapping."""
    extra = []
    for i, a in enumerate(rects):
        for b in rects[i + 1:]:
            for p, q in ((a, b), (b, a)):
                lo, hi = max(p[0], q[0]), min(p[2], q[2])
                if p[3] + 1 == q[1] and lo <= hi:
                    extra.append((lo, p[3], hi, q[1]))
                lo, hi = max(p[1], q[1]), min(p[3], q[3])
                if p[2] + 1 == q[0] and lo <= hi:
                    extra.append((p[2], lo, q[0], hi))
    return extra


def elements(layout, rect):
    """The cross-sections of a rectangle shape, in world units."""
    x0, y0, x1, y1 = rect
    (ax0, ay0), (ax1, ay1) = layout.world(x0, y0), layout.world(x1, y1)
    if x0 == x1 and y0 == y1:  # one cell: a short wall over its centre blocks just it
        return [((ax0 - 0.25, ay0), (ax0 + 0.25, ay0))]
    if x0 == x1 or y0 == y1:  # a bar one cell thick: one wall along it
        return [((ax0, ay0), (ax1, ay1))]
    return [((ax0, ay1), (ax0, ay0)), ((ax1, ay1), (ax1, ay0))]


def num(v):
    text = ("%.3f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def scene_xml(layout):
    w, h = layout.w, layout.h
    lines = ['<?xml version="1.0"?>',
             '<!-- Written by data/tools/make_scenes.py; nodes: tanks-sim author-map %d -->'
             % layout.index,
             '<Scene name="%s" lit="%s">' % (layout.name, "True" if layout.lit else "False"),
             '  <Grid width="%d" height="%d" nodeRadius="0.5"/>' % (w, h),
             '  <Floor color="%s" blocked="%s"/>' % (layout.floor, layout.blocked),
             '  <Walls>',
             '    <Border>']
    # Border walls run through the centres of the outer ring of cells.
    hx, hy = w / 2 - 0.5, h / 2 - 0.5
    lines.append('      <Wall x="0" y="%s" length="%s" rotation="0"/>' % (num(-hy), num(2 * hx)))
    lines.append('      <Wall x="%s" y="0" length="%s" rotation="90"/>' % (num(hx), num(2 * hy)))
    lines.append('      <Wall x="0" y="%s" length="%s" rotation="180"/>' % (num(hy), num(2 * hx)))
    lines.append('      <Wall x="%s" y="0" length="%s" rotation="270"/>' % (num(-hx), num(2 * hy)))
    lines.append('    </Border>')
    rects = [reach_border(layout, r) for r in rectangles(layout)]
    rects += bridges(rects)
    for n, rect in enumerate(rects):
        lines.append('    <Shape name="block %d">' % n)
        for (ax, ay), (bx, by) in elements(layout, rect):
            lines.append('      <E ax="%s" ay="%s" bx="%s" by="%s"/>'
                         % (num(ax), num(ay), num(bx), num(by)))
        lines.append('    </Shape>')
    lines.append('  </Walls>')
    lines.append('  <Decoration>')
    for kind, cx, cy, size, rotation, color in layout.props:
        x, y = layout.world(cx, cy)
        extra = ' color="%s"' % color if color else ''
        lines.append('    <Prop kind="%s" x="%s" y="%s" size="%s" rotation="%d"%s/>'
                     % (kind, num(x), num(y), num(size), rotation, extra))
    lines.append('  </Decoration>')
    ambient = ' ambient="%s"' % layout.ambient if layout.ambient else ''
    lines.append('  <Lights%s>' % ambient)
    for cx, cy, rng, color in layout.lights:
        x, y = layout.world(cx, cy)
        lines.append('    <Light x="%s" y="%s" range="%s" color="%s"/>'
                     % (num(x), num(y), num(rng), color))
    lines.append('  </Lights>')
    lines.append('</Scene>')
    return "\n".join(lines) + "\n", len(rects)


def map_xml(layout):
    def points(cells, tag):
        out = ['  <%s>' % tag]
        for cell in cells:
            x, y = layout.world(cell[0], cell[1])
            kind = ' t="%d"' % cell[2] if len(cell) > 2 else ''
            out.append('    <I x="%s" y="%s"%s/>' % (num(x), num(y), kind))
        out.append('  </%s>' % tag)
        return out
    lines = ['<?xml version="1.0"?>', '<Map>', '  <Nodes/>']
    lines += points(layout.blue, "BlueSpawn") + points(layout.red, "RedSpawn")
    lines += points(layout.health, "Health") + points(layout.weapons, "Weapon")
    lines.append('</Map>')
    return "\n".join(lines) + "\n"


# ---- the eight maps ----
SHOTGUN, ROCKET, RAILGUN = 2, 3, 4


def open_field():
    m = Layout(0, "Open Field", 40, 26, "#6f8f4e", "#5b5f55")
    m.fill(18, 11, 21, 14)  # the central rock
    for block in [(8, 5, 9, 8), (14, 15, 17, 16), (19, 2, 20, 5), (6, 17, 7, 18),
                  (11, 9, 13, 10), (26, 5, 28, 6), (31, 11, 32, 12), (24, 20, 25, 21)]:
        m.fill_rot(*block)
    m.teams_rot([(3, 4), (3, 8), (3, 12), (3, 16), (3, 20), (5, 14)])
    m.items_rot([(12, 13)], [(16, 9, SHOTGUN), (28, 9, ROCKET), (22, 23, RAILGUN)])
    for cx, cy in [(19, 12), (20, 13), (8, 6), (15, 15), (12, 9)]:
        m.prop("rock", cx, cy, 1.2)
        m.prop("rock", *m.rot(cx, cy), size=1.0)
    for cx, cy in [(7, 11), (26, 14), (33, 3), (10, 22), (29, 17)]:
        m.prop("bush", cx, cy, 0.8)
    m.prop("puddle", 15, 5, 1.5)
    m.prop("puddle", *m.rot(15, 5), size=1.5)
    return m


def long_halls():
    m = Layout(1, "Long Halls", 48, 32, "#8a8a80", "#4a4a50")
    m.fill_rot(1, 8, 33, 8)        # the hall walls, open at alternate ends
    m.fill(8, 15, 21, 16)          # the spine with a door in its middle
    m.fill(26, 15, 39, 16)
    for block in [(10, 3, 11, 5), (22, 1, 23, 3), (15, 11, 16, 12), (30, 10, 31, 13),
                  (40, 4, 41, 5), (6, 26, 9, 27)]:
        m.fill_rot(*block)
    m.teams_rot([(2, 11), (2, 14), (2, 18), (2, 21), (5, 12), (5, 20)])
    m.items_rot([(28, 4)], [(12, 12, SHOTGUN), (33, 5, ROCKET), (4, 28, RAILGUN)])
    for cx, cy in [(10, 4), (22, 2), (30, 11), (15, 12)]:
        m.prop("crate", cx, cy, 1.0)
        m.prop("crate", *m.rot(cx, cy), size=1.0)
    m.prop("puddle", 24, 12, 1.2)
    m.prop("puddle", *m.rot(24, 12), size=1.2)
    return m


def bunker_rooms():
    m = Layout(2, "Bunker Rooms", 52, 36, "#7d7468", "#3e3a36")
    for x in (17, 34):
        m.fill(x, 1, x, 34)
    for y in (12, 23):
        m.fill(1, y, 50, y)
    # Doorways: the same pattern turned half a turn for the other side.
    doors = [(17, 4, 17, 7), (17, 15, 17, 19), (17, 27, 17, 30),
             (5, 12, 8, 12), (24, 12, 28, 12), (40, 12, 43, 12),
             (10, 23, 13, 23), (34, 15, 34, 18)]
    for x0, y0, x1, y1 in doors:
        m.clear(x0, y0, x1, y1)
        a, b = m.rot(x0, y0)
        c, d = m.rot(x1, y1)
        m.clear(a, b, c, d)
    for block in [(21, 15, 22, 16), (21, 19, 22, 20), (7, 5, 8, 6), (26, 4, 27, 6),
                  (11, 28, 12, 29), (40, 16, 41, 17)]:
        m.fill_rot(*block)
    m.teams_rot([(4, 3), (12, 3), (4, 9), (12, 9), (4, 16), (12, 19)])
    m.items_rot([(25, 14)], [(30, 30, SHOTGUN), (19, 21, ROCKET), (25, 18, RAILGUN)])
    for cx, cy in [(7, 5), (26, 5), (11, 28), (21, 15)]:
        m.prop("crate", cx, cy, 1.0)
        m.prop("crate", *m.rot(cx, cy), size=1.0)
    return m


def night_maze():
    m = Layout(3, "Night Maze", 46, 31, "#5c6a5a", "#2c3030", lit=True, ambient="#3a4058")
    cols, rows, s = 9, 6, 5
    rng = random.Random(1303)
    # Walls between rooms: ('v', i, j) right of room (i, j); ('h', i, j) above it.
    walls = set()
    for i in range(cols):
        for j in range(rows):
            if i < cols - 1:
                walls.add(('v', i, j))
            if j < rows - 1:
                walls.add(('h', i, j))

    def partner(wall):
        kind, i, j = wall
        if kind == 'v':
            return ('v', cols - 2 - i, rows - 1 - j)
        return ('h', cols - 1 - i, rows - 2 - j)

    def rooms_of(wall):
        kind, i, j = wall
        return ((i, j), (i + 1, j)) if kind == 'v' else ((i, j), (i, j + 1))

    # A spanning tree of the rooms (walls taken in random order, each opened with its
    # mirror image when it joins two parts not yet connected), plus a few loops.
    parent = {(i, j): (i, j) for i in range(cols) for j in range(rows)}

    def root(room):
        while parent[room] != room:
            parent[room] = parent[parent[room]]
            room = parent[room]
        return room

    order = sorted(walls)
    rng.shuffle(order)
    for wall in order:
        if wall not in walls:
            continue
        a, b = rooms_of(wall)
        if root(a) != root(b) or rng.random() < 0.04:
            for w in (wall, partner(wall)):
                walls.discard(w)
                c, d = rooms_of(w)
                parent[root(c)] = root(d)
    for x in range(0, cols + 1):
        for y in range(0, rows + 1):
            m.fill(x * s, y * s, x * s, y * s)  # the posts
    for kind, i, j in walls:
        if kind == 'v':
            m.fill((i + 1) * s, j * s, (i + 1) * s, (j + 1) * s)
        else:
            m.fill(i * s, (j + 1) * s, (i + 1) * s, (j + 1) * s)
    m.teams_rot([(2, 5 * j + 2) for j in range(6)])
    m.items_rot([(22, 12), (12, 27)], [(17, 2, SHOTGUN), (27, 22, ROCKET), (37, 7, RAILGUN)])
    warm = ["#ffd890", "#ffc070", "#ffe8b0"]
    for i in range(cols):
        for j in range(rows):
            if (i + j) % 2 == 0:
                cx, cy = i * s + 2, j * s + 2
                m.light(cx + 0.5, cy + 0.5, 6.5, warm[(i * 7 + j) % 3])
                m.prop("lamp", cx + 0.5, cy + 0.5, 1.0)
    return m


def islands():
    m = Layout(4, "Islands", 64, 40, "#c8b27a", "#2f6f9f")
    m.fill(1, 1, 62, 38)  # water everywhere, then the land
    land = [(1, 1, 8, 38),        # the west shore (the east shore is its turned copy)
            (25, 13, 38, 26),     # the central island
            (14, 27, 20, 34),     # the north-west islet
            (14, 5, 20, 12),      # the south-west islet
            (27, 32, 36, 37)]     # the north islet
    bridges_ = [(9, 18, 24, 21),   # shore to the central island
                (9, 30, 13, 32), (9, 7, 13, 9),      # shore to the islets
                (21, 32, 26, 34), (21, 4, 26, 6),    # islets to the north and south islets
                (30, 27, 33, 31)]                    # north islet to the central island
    for x0, y0, x1, y1 in land + bridges_:
        m.clear(x0, y0, x1, y1)
        a, b = m.rot(x0, y0)
        c, d = m.rot(x1, y1)
        m.clear(a, b, c, d)
    for block in [(29, 16, 30, 17), (33, 22, 34, 23), (4, 12, 5, 13), (4, 26, 5, 27),
                  (17, 30, 17, 31)]:
        m.fill_rot(*block)
    m.teams_rot([(3, 5), (3, 10), (3, 16), (3, 23), (3, 30), (6, 20)])
    m.items_rot([(31, 35)], [(16, 9, SHOTGUN), (15, 33, ROCKET), (27, 14, RAILGUN)])
    for cx, cy in [(29, 16), (34, 23), (4, 12), (5, 27)]:
        m.prop("tree", cx, cy, 1.3)
        m.prop("tree", *m.rot(cx, cy), size=1.3)
    for cx, cy in [(12, 14), (22, 24), (20, 37), (45, 1)]:
        m.prop("rock", cx, cy, 1.4, color="#8a8a86")
        m.prop("rock", *m.rot(cx, cy), size=1.2, color="#8a8a86")
    for cx, cy in [(6, 3), (7, 35), (36, 19), (19, 28)]:
        m.prop("bush", cx, cy, 0.9)
        m.prop("bush", *m.rot(cx, cy), size=0.9)
    return m


def twin_forts():
    m = Layout(5, "Twin Forts", 56, 36, "#7a8f55", "#5a5048")
    # The blue fort on the left, the red one its mirror image.
    m.fill_mirror(1, 6, 12, 6)
    m.fill_mirror(1, 29, 12, 29)
    m.fill_mirror(12, 6, 12, 29)
    for y0, y1 in ((10, 13), (22, 25)):
        m.clear(12, y0, 12, y1)
        m.clear(43, y0, 43, y1)
    m.fill_mirror(5, 16, 6, 19)   # a wall inside each fort to hide behind
    # The field between them.
    m.fill(26, 14, 29, 21)
    for block in [(20, 8, 21, 11), (20, 24, 21, 27), (24, 3, 31, 4), (24, 31, 31, 32),
                  (16, 16, 17, 19)]:
        m.fill_mirror(*block)
    m.teams_mirror([(3, 9), (3, 13), (3, 22), (3, 26), (8, 11), (8, 24)])
    m.items_mirror([(4, 18)], [(16, 8, SHOTGUN), (16, 27, ROCKET), (23, 17, RAILGUN)])
    for cx, cy in [(27, 15), (28, 20), (20, 9), (21, 26)]:
        m.prop("rock", cx, cy, 1.2)
        m.prop("rock", m.w - 1 - cx, cy, 1.2)
    for cx, cy in [(7, 3), (7, 32), (22, 14), (22, 21)]:
        m.prop("tree", cx, cy, 1.1)
        m.prop("tree", m.w - 1 - cx, cy, 1.1)
    return m


def the_pit():
    m = Layout(6, "The Pit", 30, 20, "#9a7b55", "#5e4a36")
    m.fill(13, 8, 16, 11)
    for x0, y0, x1, y1 in [(6, 4, 10, 4), (6, 4, 6, 7)]:  # an L in each corner
        for fx in (False, True):
            for fy in (False, True):
                a0, a1 = (m.w - 1 - x0, m.w - 1 - x1) if fx else (x0, x1)
                b0, b1 = (m.h - 1 - y0, m.h - 1 - y1) if fy else (y0, y1)
                m.fill(a0, b0, a1, b1)
    m.fill_rot(12, 15, 13, 16)
    m.teams_rot([(2, 3), (2, 7), (2, 11), (2, 15), (4, 9), (4, 13)])
    m.items_rot([(9, 9)], [(14, 2, SHOTGUN), (20, 14, ROCKET), (15, 6, RAILGUN)])
    m.prop("rock", 14, 9, 1.4)
    m.prop("rock", 15, 10, 1.2)
    m.prop("puddle", 7, 14, 1.3)
    m.prop("puddle", *m.rot(7, 14), size=1.3)
    return m


def frontier():
    m = Layout(7, "Frontier", 90, 60, "#6d8a4a", "#4a6070")
    # A lake in each corner, drawn in steps four rows high, leaves a wide plain that narrows
    # towards the edges, so the fighting drifts to the middle.
    for step in range(0, 20, 4):
        reach = 28 - (28 * step) // 20
        m.fill_rot(1, 1 + step, reach, 4 + step)
        m.fill_rot(m.w - 2, 1 + step, m.w - 1 - reach, 4 + step)
    # The river runs out of the north and south lakes; the middle is one broad ford with a
    # rock island in it.
    m.fill(43, 1, 46, 12)
    m.fill(43, 47, 46, 58)
    m.fill(44, 28, 45, 31)
    # Ruined walls: open corners to hide behind, no rooms to get lost in.
    for block in [(14, 36, 20, 36), (14, 37, 14, 40), (26, 14, 31, 14), (31, 15, 31, 18),
                  (34, 26, 34, 33), (24, 44, 28, 44), (20, 24, 21, 25), (29, 38, 30, 39),
                  (37, 42, 38, 43), (38, 16, 39, 17)]:
        m.fill_rot(*block)
    m.teams_rot([(3, 23), (3, 27), (3, 31), (3, 35), (6, 25), (6, 33)])
    m.items_rot([(40, 33), (22, 30)],
                [(33, 22, SHOTGUN), (26, 38, ROCKET), (41, 25, RAILGUN), (15, 20, SHOTGUN)])
    for cx, cy in [(44, 28), (45, 31), (20, 24), (29, 39), (37, 42), (39, 17)]:
        m.prop("rock", cx, cy, 1.4, color="#7f8a90")
        m.prop("rock", *m.rot(cx, cy), size=1.3, color="#7f8a90")
    for cx, cy in [(15, 37), (27, 15), (25, 45), (35, 30)]:
        m.prop("tree", cx, cy, 1.3)
        m.prop("tree", *m.rot(cx, cy), size=1.3)
    for cx, cy in [(8, 30), (20, 45), (38, 8), (30, 26)]:
        m.prop("bush", cx, cy, 1.0)
        m.prop("bush", *m.rot(cx, cy), size=1.0)
    return m


MAPS = [open_field, long_halls, bunker_rooms, night_maze, islands, twin_forts, the_pit,
        frontier]


def main():
    os.makedirs(os.path.join(DATA, "Scene"), exist_ok=True)
    os.makedirs(os.path.join(DATA, "Map"), exist_ok=True)
    only = {int(a) for a in sys.argv[1:]}
    for make in MAPS:
        layout = make()
        if only and layout.index not in only:
            continue
        scene, shapes = scene_xml(layout)
        with open(os.path.join(DATA, "Scene", "%d.xml" % layout.index), "w") as f:
            f.write(scene)
        with open(os.path.join(DATA, "Map", "%d.xml" % layout.index), "w") as f:
            f.write(map_xml(layout))
        print("map %d %-14s %d x %d, %d shapes" % (layout.index, layout.name, layout.w,
                                                   layout.h, shapes))


if __name__ == "__main__":
    main()
