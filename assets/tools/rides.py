#!/usr/bin/env python3
"""Writes what a stage's rides need beyond their facility (ids 27000 to 29999 of the scene are ours; every
other object, and what other generators hang on objects, is kept): on the building of each ride its ride
component, seats on every level model, the ride animators and their clips, the walk, ride and start lines,
the boarding and alighting volumes of the line rides, the towel points and the ghost panels. Also writes
the rides' animation files.
Run from assets/ after facilities.py, maintenance.py, visitors.py and pads.py: python3 tools/rides.py Stage1"""
import json
import os
import sys

from facilities import comp, obj, write
from maintenance import find, hang

FIRST_ID = 27000
LAST_ID = 29999
IDS_PER_RIDE = 250
SEAT_LAYER = 16
SEAT_TRIGGER_LAYER = 17
PLAYER_TRIGGER_LAYER = 15
# The avatar's ride pad: right of the money pile, clear of the line and the other pads.
RIDE_PAD_AT = (3.5, 0, -3)
# The head of a facility's waiting line, where a visitor let in stands.
QUEUE_HEAD = (1.5, 0, -1)
# Seats per level (0, 1, 2) of the batch rides.
BATCH_SEATS = [2, 3, 4]
# The line rides' lift: a loop through the boarding point, round the back and through the alighting point.
LIFT_LOOP = [(0, 0.5, 0), (0, 0.5, 3), (-3, 0.5, 3), (-3, 0.5, 0)]
LIFT_SECONDS = 8
LIFT_SEATS = 4
LIFT_CARS = 2
CAR_SEATS = 2


class Ids:
    """Ids of one ride's block of our range, one after the other; running out of the block is an error."""
    def __init__(self, first):
        self.next = first - 1
        self.last = first + IDS_PER_RIDE - 1

    def __call__(self):
        self.next += 1
        if self.next > self.last or self.next > LAST_ID:
            raise SystemExit(f"rides.py: ids beyond {self.last}")
        return self.next


def ours(entry):
    return FIRST_ID <= entry["id"] <= LAST_ID


def strip(entries):
    """Our objects, and our components on anyone's objects, go wherever earlier runs put them."""
    for entry in entries:
        if "components" in entry:
            entry["components"] = [c for c in entry["components"] if not ours(c)]
        entry["children"] = strip(entry.get("children", []))
        if not entry["children"]:
            del entry["children"]
    return [entry for entry in entries if not ours(entry)]


def ref(entry):
    return {"ref": entry["id"]}


def points(ids, name, positions):
    return [obj(ids, f"{name}{i}", position=p) for i, p in enumerate(positions)]


def models(building):
    """The level models of a building: per level the list of its variant objects."""
    return [level["children"] for level in building["children"] if level["name"].startswith("Level")]


def seat_rows(ids, building, count_of_level, name="Seats", layer=None):
    """A row of seats on every model; the seats of each model, by level and variant."""
    rows = []
    for level, variants in enumerate(models(building)):
        count = count_of_level[level]
        rows.append([])
        for variant in variants:
            seats = []
            for i in range(count):
                extra = {"layer": layer} if layer is not None else {}
                seats.append(obj(ids, f"Seat{i}", position=(-1.5 + 0.8 * i, 0.5, 1.0), **extra))
            hang(variant, children=[obj(ids, name, children=seats)])
            rows[-1].append(seats)
    return rows


def seat_fields(rows, prefix, last_letter="C"):
    letters = ["A", "B", last_letter]
    fields = {f"{prefix}0_{'Attraction' if prefix == 'Lv' else 'liftseat'}_A": [ref(s) for s in rows[0][0]]}
    for level in (1, 2):
        for v, seats in enumerate(rows[level]):
            key = f"{prefix}{level}_{'Attraction' if prefix == 'Lv' else 'liftseat'}_{letters[v]}"
            fields[key] = [ref(s) for s in seats]
    return fields


def animator(ids, controller):
    """A ride animator that stays off until its ride starts it."""
    entry = comp(ids, "platform.Animator", controller=controller)
    entry["enabled"] = False
    return entry


def towel_controller(level, variant):
    """The towel ride's animators sit on its building, each turning the seats of one model."""
    return f"Rides/TowelRide_Level{level}_Variant{variant}"


def ride_path(ids, root, name, lines):
    """Waypoint objects under the facility root; the refs of each line."""
    holder = obj(ids, name)
    refs = []
    for index, line in enumerate(lines):
        line_points = points(ids, f"{name}{index}_", line)
        holder.setdefault("children", []).extend(line_points)
        refs.append([ref(p) for p in line_points])
    hang(root, children=[holder])
    return refs


def towel_ride(ids, root, building):
    rows = seat_rows(ids, building, BATCH_SEATS)
    animators = []
    for level, variants in enumerate(models(building)):
        level_animators = []
        for v in range(len(variants)):
            level_animators.append(animator(ids, towel_controller(level, v)))
        animators.append(level_animators)
    towel_points = points(ids, "TowelPoint", [(-2 + 0.8 * i, 0.05, 2.5) for i in range(4)])
    hang(root, children=[obj(ids, "TowelPoints", children=towel_points)])
    fields = {"_maximumPeople": BATCH_SEATS, "lv0_playanimator": ref(animators[0][0]),
              "lv1_playanimator": [ref(a) for a in animators[1]],
              "lv2_playanimator": [ref(a) for a in animators[2]],
              "trashPoint": [ref(p) for p in towel_points], **seat_fields(rows, "lv")}
    hang(building, components=[a for level in animators for a in level] +
         [comp(ids, "TALMERIX.Attraction.Attraction_Type4", **fields)])


def drop_tower(ids, root, building):
    rows = seat_rows(ids, building, BATCH_SEATS, name="Tower")
    controllers = []
    for level, variants in enumerate(models(building)):
        level_controllers = []
        for variant in variants:
            level_controllers.append(comp(ids, "TALMERIX.Attraction_Type3_AnimControll"))
            hang(variant, components=[animator(ids, "Rides/DropTower"),
                                      level_controllers[-1]])
        controllers.append(level_controllers)
    entrance, exit_line = ride_path(ids, root, "RideLine", [
        [QUEUE_HEAD, (1.5, 0, 0.5), (0, 0, 1)], [(-1.5, 0, 1), (-2.5, 0, -2), (-2.5, 0, -4)]])
    fields = {"EntranceWalkTime": 1.0, "ExitWalkTime": 1.5, "_maximumPeople": BATCH_SEATS,
              "Entrance_WalkLine": entrance, "Exit_WalkLine": exit_line, **seat_fields(rows, "Lv"),
              **{f"Lv{level}_Attraction_controller": [ref(c) for c in controllers[level]] for level in range(3)}}
    hang(building, components=[comp(ids, "TALMERIX.Attraction.Attraction_Type3", **fields)])


WALK_LINES = [[QUEUE_HEAD, (1.5, 0, 1), (0, 0, 2)], [QUEUE_HEAD, (0.7, 0, 1), (-0.8, 0, 2)]]
SLIDE_LINES = [[(-1, 1, 2.5), (-2.5, 0.5, 1), (-2.5, 0, -2), (-2, 0, -4)],
               [(-1.8, 1, 2.5), (-3.3, 0.5, 1), (-3.3, 0, -2), (-2.8, 0, -4)]]


def line_fields(walk_refs, ride_refs):
    walk = [["Level_1_WalkLine", "Level_1_WalkLine2", "Level_1_WalkLine3"],
            ["Level_2_WalkLine1", "Level_2_WalkLine2", "Level_2_WalkLine3"],
            ["Level_3_WalkLine1", "Level_3_WalkLine2", "Level_3_WalkLine3"]]
    ride = [["Level_1_Attract", "Level_1_Attract2", "Level_1_Attract3"],
            ["Level_2_Attract1", "Level_2_Attract2", "Level_2_Attract3"],
            ["Level_3_Attract1", "Level_3_Attract2", "Level_3_Attract3"]]
    fields = {}
    for level in range(3):
        for line, refs in enumerate(walk_refs[level]):
            fields[walk[level][line]] = refs
        for line, refs in enumerate(ride_refs[level]):
            fields[ride[level][line]] = refs
    return fields


def walk_through(ids, root, building):
    walk_refs = [ride_path(ids, root, f"WalkLine{level}_", WALK_LINES) for level in range(3)]
    ride_refs = [ride_path(ids, root, f"SlideLine{level}_", SLIDE_LINES) for level in range(3)]
    scare = find(root["children"], "SlideLine0_0_1")
    panel = comp(ids, "platform.Animator", controller="Rides/GhostPanel")
    hang(scare, components=[panel, comp(ids, "GhostZonePannel", pannel=ref(panel))],
         children=[obj(ids, "Ghost", components=[comp(ids, "platform.MeshRenderer")])])
    hang(building, components=[comp(ids, "TALMERIX.Attraction.Attraction_Type1", WalkTime=2.0,
                                    AttractTime=[4.0, 4.0, 4.0], waitTime=2, eventPoint=[ref(scare)],
                                    **line_fields(walk_refs, ride_refs))])


def lift(ids, building, group):
    """The running lift on every model: seats (or cars of seats) that its clip carries round the loop."""
    animators, seats_by_model = [], []
    for level, variants in enumerate(models(building)):
        animators.append([])
        seats_by_model.append([])
        for variant in variants:
            movers = []
            for i in range(LIFT_CARS if group else LIFT_SEATS):
                # The lift's clip moves the seats, so they pass the volumes as kinematic bodies.
                collider = [comp(ids, "platform.BoxCollider", size=[0.6, 0.4, 0.6]),
                            comp(ids, "platform.Rigidbody", isKinematic=True)]
                if group:
                    row = [obj(ids, f"Seat{s}", position=(0.4 * s - 0.2, 0, 0)) for s in range(CAR_SEATS)]
                    mover = obj(ids, f"Car{i}", position=LIFT_LOOP[0], layer=SEAT_LAYER, children=row,
                                components=[*collider, comp(ids, "SeatList", seats=[ref(s) for s in row])])
                else:
                    mover = obj(ids, f"Seat{i}", position=LIFT_LOOP[0], layer=SEAT_LAYER, components=collider)
                movers.append(mover)
            running = animator(ids, "Rides/GroupLift" if group else "Rides/Lift")
            hang(variant, components=[running], children=[obj(ids, "Lift", children=movers)])
            animators[-1].append(running)
            seats_by_model[-1].append(movers)
    fields = {"lv0_playanimator": ref(animators[0][0]), "lv1_playanimator": [ref(a) for a in animators[1]],
              "lv2_playanimator": [ref(a) for a in animators[2]], **seat_fields(seats_by_model, "lv", "c")}
    return comp(ids, "TALMERIX.Attraction_Type2_animcontroll", **fields)


def line_ride(ids, root, building, group):
    start = comp(ids, "TALMERIX.OnTriggerStartBox")
    end = comp(ids, "TALMERIX.OnTriggerEndBox")
    volume = {"isTrigger": True, "size": [0.8, 1, 0.8]}
    hang(root, children=[
        obj(ids, "StartBox", position=LIFT_LOOP[0], layer=SEAT_TRIGGER_LAYER,
            components=[comp(ids, "platform.BoxCollider", **volume), start]),
        obj(ids, "EndBox", position=LIFT_LOOP[3], layer=SEAT_TRIGGER_LAYER,
            components=[comp(ids, "platform.BoxCollider", **volume), end])])
    (start_line,) = ride_path(ids, root, "StartLine", [[QUEUE_HEAD, (0.8, 0, -0.6), (0, 0.5, 0)]])
    walk = [[(-3, 0, 0), (-3, 0, -2), (-2.5, 0, -4)]]
    slide = [[(-2.2, 0, -4.6), (-1.5, 0, -5.5)]]
    walk_refs = [ride_path(ids, root, f"WalkLine{level}_", walk) for level in range(3)]
    ride_refs = [ride_path(ids, root, f"RideLine{level}_", slide) for level in range(3)]
    components = [lift(ids, building, group),
                  comp(ids, "TALMERIX.Attraction_Type2", StartTime=1.0, WalkTime=2.0, AttractTime=2.0,
                       StartCol=ref(start), EndCol=ref(end), startWalkLine=start_line,
                       **line_fields(walk_refs, ride_refs))]
    if group:
        components.append(comp(ids, "Attraction_Type2_MultiVisitor", startTrigger=ref(start), endTrigger=ref(end),
                               maxPeople=CAR_SEATS))
    hang(building, components=components)


def photo_zone(ids, root, building):
    """The spot on every model (the towel ride's only seat), the worker figure whose camera clip takes the
    picture, the flash, the supporters and where the visitor walks off to."""
    rows = seat_rows(ids, building, [1, 1, 1], name="Spot")
    towel_ride_part = comp(ids, "TALMERIX.Attraction.Attraction_Type4", _maximumPeople=[1, 1, 1],
                           **seat_fields(rows, "lv"))
    flash = comp(ids, "platform.ParticleSystem", loop=False, playOnAwake=False)
    worker_animator = comp(ids, "platform.Animator", controller="Rides/PhotoWorker")
    zone = comp(ids, "TALMERIX.PhotoZone", entranceTime=1.0, exitTime=1.0)
    supporters = [obj(ids, f"Supporter{i}", position=(2.5 - 5 * i, 0, 2.5), components=[
        comp(ids, "platform.Animator", controller="Rides/Supporter"), comp(ids, "platform.MeshRenderer")],
        children=[obj(ids, "Arm", position=(0.3, 1.2, 0), components=[comp(ids, "platform.MeshRenderer")])])
        for i in range(2)]
    complete = obj(ids, "CompletePos", position=(-2.5, 0, -3))
    worker = obj(ids, "PhotoWorker", position=(-1.5, 0, 0.5), components=[
        worker_animator, comp(ids, "PhotozoneCameraEvent", cameraParticle=ref(flash), photozone=ref(zone)),
        comp(ids, "platform.MeshRenderer")], children=[obj(ids, "Flash", position=(0, 1.5, 0), components=[flash])])
    zone["fields"].update(photozoneWorker=ref(worker_animator), completePos=ref(complete),
                          supporter=[ref(s) for s in supporters])
    hang(root, children=[worker, complete, *supporters])
    hang(building, components=[towel_ride_part, zone])


def ride_pad(ids, root, building):
    """The pad on which the avatar boards the ride itself."""
    building_ref = ref(next(c for c in building["components"]
                            if c["type"] == "TALMERIX.Component.GameObjects.Buildings.Building"))
    hang(root, children=[obj(ids, "PlayerRidePad", position=RIDE_PAD_AT, layer=PLAYER_TRIGGER_LAYER, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.2, 1, 1.2], center=[0, 0.5, 0]),
        comp(ids, "TALMERIX.PlayerRideAttractionTrigger", building=building_ref)], children=[
        obj(ids, "PadMesh", position=(0, 0.02, 0), scale=[1.2, 0.02, 1.2], components=[
            comp(ids, "platform.MeshRenderer")])])])


def with_pad(build):
    def both(ids, root, building):
        build(ids, root, building)
        ride_pad(ids, root, building)
    return both


TOWEL = towel_ride
WALK = walk_through
BATCH = with_pad(drop_tower)


def single_line(ids, root, building):
    line_ride(ids, root, building, False)


def group_line(ids, root, building):
    line_ride(ids, root, building, True)


LINE = with_pad(single_line)
GROUP_LINE = group_line
PHOTO = photo_zone
# The ride kind of every ride key, per stage, in the order their id blocks follow. The walk-through rides
# of Stage2 and Stage6 are the ones whose visitors walk their ride line instead of sliding down it.
RIDES = {
    "Stage1": {"KidsRide01": TOWEL, "KidsDropTower01": BATCH, "KidsRide02": WALK, "Rail01": LINE,
               "PhotoZone": PHOTO, "Roller02": GROUP_LINE},
    "Stage2": {"KidsRide02": WALK, "KidsDropTower01": BATCH, "KidsDropTower02": BATCH, "Rail01": TOWEL,
               "Roller02": GROUP_LINE},
    "Stage3": {"KidsRide02": WALK, "KidsRide03": TOWEL, "Roller03": GROUP_LINE, "Viking": BATCH,
               "PhotoZone": PHOTO},
    "Stage4": {"KidsRide01": TOWEL, "Playground01": WALK, "Roller04": GROUP_LINE, "DropTower": BATCH},
    "Stage5": {"KidsRide03": TOWEL, "Rail02": LINE, "Roller05": GROUP_LINE, "Viking": BATCH,
               "PhotoZone": PHOTO},
    "Stage6": {"KidsRide04": TOWEL, "Playground01": WALK, "Roller06": GROUP_LINE, "DropTower": BATCH},
    "Stage7": {"KidsRide04": TOWEL, "Viking": BATCH, "Roller07": GROUP_LINE, "DropTower": BATCH,
               "PhotoZone": PHOTO},
}


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = strip(scene["objects"])
    for index, (key, build) in enumerate(RIDES[stage].items()):
        root = find(objects, key)
        if root is None:
            continue
        build(Ids(FIRST_ID + IDS_PER_RIDE * index), root, find(root["children"], "Building"))
    scene["objects"] = objects
    write(path, scene)


def loop_keys(loop, seconds, phase):
    """Keys that carry a mover round `loop` at constant speed, `phase` of the way along at time 0."""
    corners = len(loop)
    keys = []
    for step in range(corners + 1):
        at = (phase * corners + step) % corners
        whole = int(at)
        frac = at - whole
        a, b = loop[whole], loop[(whole + 1) % corners]
        keys.append({"time": round(seconds * step / corners, 4),
                     "value": [round(a[i] + (b[i] - a[i]) * frac, 4) for i in range(3)]})
    return keys


def lift_animation(group):
    count = LIFT_CARS if group else LIFT_SEATS
    mover = "Car" if group else "Seat"
    curves = [{"path": f"Lift/{mover}{i}", "property": "localPosition",
               "keys": loop_keys(LIFT_LOOP, LIFT_SECONDS, i / count)} for i in range(count)]
    return {"parameters": [{"name": "Speed", "type": "Float", "default": 1}],
            "layers": [{"name": "Base Layer", "defaultState": "Loop",
                        "states": [{"name": "Loop", "clip": "Loop", "speedParameter": "Speed"}]}],
            "clips": [{"name": "Loop", "length": LIFT_SECONDS, "loop": True, "curves": curves}]}


def animations():
    os.makedirs("Animation/Rides", exist_ok=True)
    write("Animation/Rides/Lift.json", lift_animation(False))
    write("Animation/Rides/GroupLift.json", lift_animation(True))
    write("Animation/Rides/DropTower.json", {
        "layers": [{"name": "Base Layer", "defaultState": "AttractionPlay",
                    "states": [{"name": "AttractionPlay", "clip": "Drop"}]}],
        "clips": [{"name": "Drop", "length": 4, "events": [{"time": 4, "function": "AttractionAnimEnd"}],
                   "curves": [{"path": "Tower", "property": "localPosition",
                               "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 3, 0]},
                                        {"time": 2.5, "value": [0, 3, 0]}, {"time": 3.2, "value": [0, 0, 0]}]}]}]})
    for level, variants in ((0, 1), (1, 3), (2, 3)):
        for v in range(variants):
            path = f"Level{level}/Variant{v}/Seats"
            write(f"Animation/{towel_controller(level, v)}.json", {
                "layers": [{"name": "Base Layer", "defaultState": "AttractionPlay",
                            "states": [{"name": "AttractionPlay", "clip": "Ride"}]}],
                "clips": [{"name": "Ride", "length": 3, "loop": True,
                           "events": [{"time": 2.5, "function": "TrashPlacement"}],
                           "curves": [{"path": path, "property": "localEulerAngles",
                                       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1.5, "value": [0, 180, 0]},
                                                {"time": 3, "value": [0, 360, 0]}]}]}]})
    write("Animation/Rides/PhotoWorker.json", {
        "layers": [{"name": "Base Layer", "defaultState": "PhotoZone_Idle",
                    "states": [{"name": "PhotoZone_Idle", "clip": "Idle"}, {"name": "PhotoZone_Play", "clip": "Shoot"}],
                    "transitions": [{"from": "PhotoZone_Play", "to": "PhotoZone_Idle", "hasExitTime": True,
                                     "exitTime": 1}]}],
        "clips": [{"name": "Idle", "length": 2, "loop": True},
                  {"name": "Shoot", "length": 3, "events": [{"time": 0.3, "function": "PlayerAnim"},
                                                             {"time": 1.2, "function": "TakePicture"},
                                                             {"time": 2.5, "function": "Exit"}]}]})
    write("Animation/Rides/Supporter.json", {
        "layers": [{"name": "Base Layer", "defaultState": "idle",
                    "states": [{"name": "idle", "clip": "Stand"}, {"name": "waving", "clip": "Wave"}]}],
        "clips": [{"name": "Stand", "length": 1, "loop": True},
                  {"name": "Wave", "length": 1, "loop": True, "curves": [{"path": "Arm", "property": "localEulerAngles",
                   "keys": [{"time": 0, "value": [0, 0, -30]}, {"time": 0.5, "value": [0, 0, 30]},
                            {"time": 1, "value": [0, 0, -30]}]}]}]})
    write("Animation/Rides/GhostPanel.json", {
        "layers": [{"name": "Base Layer", "defaultState": "Idle",
                    "states": [{"name": "Idle", "clip": "Folded"}, {"name": "Play", "clip": "Out"},
                               {"name": "BackPlay", "clip": "Back"}]}],
        "clips": [{"name": "Folded", "length": 1, "loop": True},
                  {"name": "Out", "length": 0.3, "curves": [{"path": "Ghost", "property": "localPosition", "keys": [
                      {"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [0, 1.2, 0]}]}]},
                  {"name": "Back", "length": 0.3, "curves": [{"path": "Ghost", "property": "localPosition", "keys": [
                      {"time": 0, "value": [0, 1.2, 0]}, {"time": 0.3, "value": [0, 0, 0]}]}]}]})


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
    animations()
