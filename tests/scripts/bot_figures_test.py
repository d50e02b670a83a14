#!/usr/bin/env python3
"""bot-figures.py over a small hand-made log whose figures are known."""
import importlib.util
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "bot-figures.py")
spec = importlib.util.spec_from_file_location("bot_figures", SCRIPT)
bot_figures = importlib.util.module_from_spec(spec)
spec.loader.exec_module(bot_figures)


def sample(t, tank, pos, health=100, goals="Explore > FollowPath", near=None):
    return {"event": "sample", "match": 0, "t": t, "tank": tank, "pos": pos, "health": health,
            "maxHealth": 100, "goal": goals.split(" > ")[0], "goals": goals, "arbitrating": False,
            "nearestHealth": near}


def shot(tank, weapon, target=None, distance=None, in_sight=True):
    return {"event": "shot", "match": 0, "t": 1, "shooter": tank, "weapon": weapon,
            "pos": [0, 0], "aim": [1, 0], "target": target, "distance": distance,
            "inView": target is not None, "inSight": in_sight}


def hit(shooter, victim, kind, team_mate=False):
    return {"event": "hit", "match": 0, "t": 1, "shooter": shooter, "victim": victim,
            "kind": kind, "damage": 10, "teamMate": team_mate, "self": shooter == victim}


START = {"event": "match_start", "match": 0, "t": 0, "difficulty": "hard", "seed": 1,
         "tanks": [{"name": "A", "bot": True}, {"name": "B", "bot": True},
                   {"name": "You", "bot": False}]}

LOG = [
    START,
    shot("A", "Blaster", "B", 4.0),
    shot("A", "Blaster", "B", 6.0, in_sight=False),
    shot("A", "Blaster"),
    shot("B", "RailGun", "A", 10.0),
    shot("You", "Blaster", "A", 2.0),  # a person's shot does not count
    hit("A", "B", "Blaster"),
    hit("B", "A", "RailGun", team_mate=True),
    hit("You", "A", "Blaster"),
    # A stands still on a movement goal for 3.5 s: one stall; then it attacks standing.
    *[sample(0.5 * i, "A", [1.0, 1.0]) for i in range(8)],
    *[sample(4.0 + 0.5 * i, "A", [1.0, 1.0], goals="AttackTarget > DodgeSideToSide")
      for i in range(8)],
    # B is hurt with health near twice: goes for it and gets it, then is hurt and dies.
    sample(0.5, "B", [5.0, 0.0], health=30, goals="AttackTarget", near=10.0),
    {"event": "goal", "match": 0, "t": 0.6, "tank": "B", "previous": "AttackTarget",
     "goal": "GetItem", "scores": {"Explore": 0.05, "AttackTarget": 0.2, "GetItem": 0.9}},
    sample(1.0, "B", [6.0, 0.0], health=30, goals="GetItem > FollowPath", near=5.0),
    {"event": "pickup", "match": 0, "t": 1.2, "tank": "B", "kind": "Health",
     "healthBefore": 30, "maxHealth": 100},
    sample(1.5, "B", [7.0, 0.0], health=80, goals="GetItem > FollowPath", near=None),
    sample(2.0, "B", [7.5, 0.0], health=20, goals="AttackTarget", near=15.0),
    {"event": "death", "match": 0, "t": 2.2, "victim": "B", "killer": "A", "weapon": "Blaster",
     "pos": [7.5, 0]},
    {"event": "match_end", "match": 0, "t": 2.5, "winner": "A"},
]


class BotFiguresTest(unittest.TestCase):
    def figures(self, lines):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "log.jsonl")
            with open(path, "w", encoding="utf-8") as out:
                out.write("".join(json.dumps(line) + "\n" for line in lines))
            figures = bot_figures.Figures()
            for match in bot_figures.read_matches([path]):
                figures.add(match)
            return figures.summary()

    def test_hit_rate_counts_bots_only_by_difficulty_and_weapon(self):
        rates = self.figures(LOG)["hitRate"]
        self.assertEqual(list(rates), ["hard"])
        self.assertEqual(rates["hard"]["Blaster"], {"shots": 3, "hits": 1, "rate": 1 / 3})
        self.assertEqual(rates["hard"]["RailGun"], {"shots": 1, "hits": 1, "rate": 1.0})
        self.assertEqual(rates["hard"]["all"]["shots"], 4)

    def test_distances_walls_and_team_mates(self):
        s = self.figures(LOG)
        self.assertEqual(s["firingDistance"]["Blaster"]["mean"], 5.0)
        self.assertEqual(s["shotsBehindWalls"],
                         {"count": 1, "shareOfAimedShots": 1 / 3, "shotsWithoutTarget": 1})
        self.assertEqual(s["teamMateHits"]["count"], 1)
        self.assertEqual(s["teamMateHits"]["shareOfHits"], 0.5)

    def test_stalls_and_goal_share(self):
        s = self.figures(LOG)
        self.assertEqual(s["stalls"]["count"], 1)
        share = s["goalShare"]
        self.assertAlmostEqual(sum(share.values()), 1.0)
        self.assertAlmostEqual(share["AttackTarget"], 10 / 20)
        self.assertAlmostEqual(share["Explore"], 8 / 20)

    def test_a_hurt_bot_going_for_health(self):
        hurt = self.figures(LOG)["hurtBots"]
        self.assertEqual(hurt, {"episodes": 2, "wentForHealth": 0.5, "gotHealth": 0.5})

    def test_a_line_that_is_not_json_is_named(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "bad.jsonl")
            with open(path, "w", encoding="utf-8") as out:
                out.write(json.dumps(START) + "\n{oops\n")
            with self.assertRaisesRegex(ValueError, "bad.jsonl:2"):
                bot_figures.read_matches([path])


if __name__ == "__main__":
    sys.exit(unittest.main())
