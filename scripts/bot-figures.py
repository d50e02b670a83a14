#!/usr/bin/env python3
"""Figures about the bots from battle event logs (tanks-sim battle --events FILE).

    scripts/bot-figures.py [--json] FILE...

Reads every log given (one JSON object per line, see docs/events.md) and prints:
  - hit rate by difficulty and by weapon (counted hits per shot; a shotgun shell is one
    shot and each pellet that hits is one hit, so its rate may pass 1);
  - firing distance per weapon (to the shooter's target, when it had one);
  - hurt bots: how often a bot below 40 % health with a health item within 20 units goes
    for health, and how often it gets it;
  - share of time per top-level goal;
  - stalls: a movement goal running for 3 s with no progress (the bot stays within 0.5
    units);
  - shots at targets behind walls;
  - hits on team-mates.
Only tanks driven by a bot's mind count; a person's tank is left out.
"""
import argparse
import json
import statistics
import sys
from collections import defaultdict

HURT_FRACTION = 0.4
HEALTH_NEAR = 20.0
STALL_SECONDS = 3.0
STALL_MOVE = 0.5
SAMPLE_SECONDS = 0.5
MOVEMENT_GOALS = ("Explore", "GetItem", "HuntTarget", "FollowPath", "MoveToPosition", "Wander")


class Match:
    """The events of one match of one log, with what its start said of the tanks."""

    def __init__(self, start):
        self.difficulty = start.get("difficulty", "normal")
        self.bots = {t["name"] for t in start.get("tanks", []) if t.get("bot", True)}
        self.events = []


def read_matches(paths):
    matches = []
    for path in paths:
        current = None
        with open(path, encoding="utf-8") as log:
            for number, text in enumerate(log, 1):
                text = text.strip()
                if not text:
                    continue
                try:
                    event = json.loads(text)
                except json.JSONDecodeError as error:
                    raise ValueError(f"{path}:{number}: not JSON: {error}") from None
                if event.get("event") == "match_start":
                    current = Match(event)
                    matches.append(current)
                elif current is not None:
                    current.events.append(event)
    return matches


def ratio(part, whole):
    return part / whole if whole else None


def is_moving(sample):
    return any(goal in sample["goals"].split(" > ") for goal in MOVEMENT_GOALS)


def is_hurt(sample):
    near = sample["nearestHealth"]
    return (
        sample["health"] < HURT_FRACTION * sample["maxHealth"]
        and near is not None
        and near <= HEALTH_NEAR
    )


class Figures:
    def __init__(self):
        self.shots = defaultdict(int)  # (difficulty, weapon) -> shots
        self.hits = defaultdict(int)  # (difficulty, weapon) -> hits
        self.distances = defaultdict(list)  # weapon -> distances to the target
        self.hurt = [0, 0, 0]  # episodes, went for health, got it
        self.goal_samples = defaultdict(int)
        self.stalls = 0
        self.bot_seconds = 0.0
        self.aimed_shots = 0
        self.behind_walls = 0
        self.untargeted_shots = 0
        self.counted_hits = 0
        self.team_mate_hits = 0
        self.self_hits = 0

    def add(self, match):
        per_bot = defaultdict(list)
        for event in match.events:
            kind = event["event"]
            if kind == "shot" and event["shooter"] in match.bots:
                self.add_shot(match, event)
            elif kind == "hit" and event.get("shooter") in match.bots:
                self.add_hit(match, event)
            for key in ("tank", "victim"):
                if event.get(key) in match.bots:
                    per_bot[event[key]].append(event)
        for name, events in per_bot.items():
            samples = [e for e in events if e["event"] == "sample"]
            for sample in samples:
                self.goal_samples[sample["goal"]] += 1
            self.bot_seconds += SAMPLE_SECONDS * len(samples)
            self.stalls += count_stalls(samples)
            self.add_hurt(name, events)

    def add_shot(self, match, event):
        self.shots[(match.difficulty, event["weapon"])] += 1
        if event.get("target") is None:
            self.untargeted_shots += 1
            return
        self.aimed_shots += 1
        self.distances[event["weapon"]].append(event["distance"])
        if not event["inSight"]:
            self.behind_walls += 1

    def add_hit(self, match, event):
        self.hits[(match.difficulty, event["kind"])] += 1
        self.counted_hits += 1
        self.team_mate_hits += 1 if event.get("teamMate") else 0
        self.self_hits += 1 if event.get("self") else 0

    def add_hurt(self, name, events):
        """An episode runs from the first hurt sample to the first one that is not (or the
        bot's death); it goes for health when its top-level goal is GetItem meanwhile."""
        episode = None  # [went for health, got it]
        for event in events:
            kind = event["event"]
            if kind == "sample":
                hurt = is_hurt(event)
                if hurt and episode is None:
                    episode = [False, False]
                if episode is not None and event["goal"] == "GetItem":
                    episode[0] = True
                if not hurt and episode is not None:
                    self.close(episode)
                    episode = None
            elif episode is not None:
                if kind == "goal" and event["goal"] == "GetItem":
                    episode[0] = True
                elif kind == "pickup" and event["kind"] == "Health":
                    episode[1] = True
                elif kind == "death" and event["victim"] == name:
                    self.close(episode)
                    episode = None
        if episode is not None:
            self.close(episode)

    def close(self, episode):
        self.hurt[0] += 1
        self.hurt[1] += 1 if episode[0] else 0
        self.hurt[2] += 1 if episode[1] else 0

    def summary(self):
        rates = {}
        for difficulty in sorted({d for d, _ in self.shots}):
            row = {}
            for weapon in sorted({w for d, w in self.shots if d == difficulty}):
                shots, hits = self.shots[(difficulty, weapon)], self.hits[(difficulty, weapon)]
                row[weapon] = {"shots": shots, "hits": hits, "rate": ratio(hits, shots)}
            shots = sum(v["shots"] for v in row.values())
            hits = sum(v["hits"] for v in row.values())
            row["all"] = {"shots": shots, "hits": hits, "rate": ratio(hits, shots)}
            rates[difficulty] = row
        distances = {
            weapon: {"shots": len(d), "mean": statistics.fmean(d), "median": statistics.median(d)}
            for weapon, d in sorted(self.distances.items())
        }
        samples = sum(self.goal_samples.values())
        return {
            "hitRate": rates,
            "firingDistance": distances,
            "hurtBots": {
                "episodes": self.hurt[0],
                "wentForHealth": ratio(self.hurt[1], self.hurt[0]),
                "gotHealth": ratio(self.hurt[2], self.hurt[0]),
            },
            "goalShare": {g: n / samples for g, n in sorted(self.goal_samples.items())},
            "stalls": {
                "count": self.stalls,
                "perBotMinute": ratio(self.stalls, self.bot_seconds / 60.0),
            },
            "shotsBehindWalls": {
                "count": self.behind_walls,
                "shareOfAimedShots": ratio(self.behind_walls, self.aimed_shots),
                "shotsWithoutTarget": self.untargeted_shots,
            },
            "teamMateHits": {
                "count": self.team_mate_hits,
                "shareOfHits": ratio(self.team_mate_hits, self.counted_hits),
                "selfHits": self.self_hits,
            },
        }


def count_stalls(samples):
    """Stretches of 3 s in which a movement goal ran and the bot stayed within 0.5 units of
    where the stretch began; each counts once, then the watch starts again."""
    stalls = 0
    anchor = since = None
    for sample in samples:
        pos, now = sample["pos"], sample["t"]
        if not is_moving(sample):
            anchor = None
            continue
        if anchor is None or (pos[0] - anchor[0]) ** 2 + (pos[1] - anchor[1]) ** 2 > STALL_MOVE**2:
            anchor, since = pos, now
        elif now - since >= STALL_SECONDS:
            stalls += 1
            anchor, since = pos, now
    return stalls


def percent(value):
    return "-" if value is None else f"{100.0 * value:.1f} %"


def print_text(s, out):
    out.write("Hit rate (counted hits per shot):\n")
    for difficulty, row in s["hitRate"].items():
        cells = ", ".join(f"{w} {percent(v['rate'])} ({v['hits']}/{v['shots']})" for w, v in row.items())
        out.write(f"  {difficulty}: {cells}\n")
    out.write("Firing distance to the target:\n")
    for weapon, d in s["firingDistance"].items():
        out.write(f"  {weapon}: mean {d['mean']:.2f}, median {d['median']:.2f} ({d['shots']} shots)\n")
    h = s["hurtBots"]
    out.write(
        f"Hurt bots (below 40 % health, a health item within 20): {h['episodes']} times, "
        f"went for health {percent(h['wentForHealth'])}, got it {percent(h['gotHealth'])}\n"
    )
    shares = ", ".join(f"{g} {percent(v)}" for g, v in s["goalShare"].items())
    out.write(f"Time per top-level goal: {shares}\n")
    st = s["stalls"]
    per = "-" if st["perBotMinute"] is None else f"{st['perBotMinute']:.3f}"
    out.write(f"Stalls (a movement goal, no progress for 3 s): {st['count']} ({per} per bot-minute)\n")
    w = s["shotsBehindWalls"]
    out.write(
        f"Shots at targets behind walls: {w['count']} ({percent(w['shareOfAimedShots'])} of the "
        f"shots at a target; {w['shotsWithoutTarget']} shots without a target)\n"
    )
    t = s["teamMateHits"]
    out.write(
        f"Hits on team-mates: {t['count']} ({percent(t['shareOfHits'])} of counted hits); "
        f"besides these, hits on the shooter itself: {t['selfHits']}\n"
    )


def main(argv):
    parser = argparse.ArgumentParser(description="Figures about the bots from battle event logs")
    parser.add_argument("files", nargs="+", metavar="FILE")
    parser.add_argument("--json", action="store_true", help="print JSON")
    args = parser.parse_args(argv)
    try:
        matches = read_matches(args.files)
    except (OSError, ValueError) as error:
        sys.stderr.write(f"bot-figures: {error}\n")
        return 1
    figures = Figures()
    for match in matches:
        figures.add(match)
    summary = figures.summary()
    if args.json:
        json.dump(summary, sys.stdout, indent=2)
        sys.stdout.write("\n")
    else:
        print_text(summary, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
