#!/usr/bin/env python3
"""Writes the facilities of a stage into its scene, one per row of the stage's facility table (ids 1000 to
9999 of the file are theirs; every other object, and whatever other generators hang on ours, is kept):
the facility root with its view points, the building with its level models (one model at level 0, three
variants at levels 1 and 2, the premium one being variant 2, each with walls that fade when they hide the
avatar), waiting line, entrance and exit, service pad, staff gauge, running-time bar and money pile. Also writes the facility
animator, the staff template "Worker" with its hire effect "WorkerUpgradeParticle", the candy pile "TriggerMoney",
the coin "Money" that flies from the piles and to the pads (one look per stage, in stage order), and the facility
icons.
Run from assets/: python3 tools/facilities.py Stage1"""
import csv
import json
import sys

FACILITY_KEYS = [
    "TicketOffice", "KidsRide01", "KidsRide02", "KidsRide03", "KidsRide04", "KidsDropTower01", "KidsDropTower02",
    "Rail01", "Rail02", "Roller01", "Roller02", "Roller03", "Roller04", "Roller05", "Roller06", "Roller07",
    "Viking", "DropTower", "Playground01", "SnackShop", "PhotoZone", "GoodsShop_01", "GoodsShop_02",
    "GoodsShop_03", "MainPlace", "Area", "Office", "SnackShop02"]
PLAYER_TRIGGER_LAYER = 15
# The see-through volumes' layer: the occlusion check's ray looks for it.
FACILITY_BEHIND_LAYER = 18
# The walls of every model fade when they hide the avatar: a fading toon shader in the transparent queue.
FACADE_MATERIAL = {"name": "Facade", "shader": "HybridToon/Lit", "renderQueue": 3000,
                   "colors": {"_Color": [0.85, 0.8, 0.75, 1]}, "floats": {"_RenderingMode": 3}}
FIRST_ID = 1000
LAST_ID = 9999
IDS_PER_FACILITY = 200
# Facilities without a serving counter: no pad, no gauge, no staff.
NO_COUNTER = {"MainPlace", "Office"}
# The grow-in easing: a small overshoot before it settles.
PREVIEW_CURVE = [[0, 0, 0, 2.5], [0.7, 1.08, 0, 0], [1, 1, 0, 0]]
WAITING = 6
# The ticket office holds more: the visitor spawner waits only once 15 stand in its lines.
TICKET_OFFICE_WAITING = 15
USE_SECONDS = 6
STAGES = 7
# Distance between two visitors of a line, as the building lays its slots out.
QUEUE_SPACING = 0.75
# The usual line: long enough for WAITING visitors one after the other.
LINE_LENGTH = 4


def line_length(key):
    """A line holds its visitors on its way out from the counter: the ticket office's is as long as its
    waiting visitors need at the queue spacing; the return leg to the counter would put them on each other."""
    return QUEUE_SPACING * TICKET_OFFICE_WAITING if key == "TicketOffice" else LINE_LENGTH


class Ids:
    def __init__(self, first):
        self.next = first

    def __call__(self):
        self.next += 1
        return self.next


def obj(ids, name, position=(0, 0, 0), components=(), children=(), **extra):
    entry = {"id": ids(), "name": name, "position": list(position)}
    entry.update(extra)
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def comp(ids, kind, **fields):
    return {"id": ids(), "type": kind, "fields": fields}


def variant_count(level):
    """Models a level offers: one at level 0, three variants above it."""
    return 1 if level == 0 else 3


def levels(ids, max_level):
    tree = []
    for level in range(max_level + 1):
        variants = variant_count(level)
        tree.append(obj(ids, f"Level{level}", active=False, children=[
            obj(ids, f"Variant{v}", active=False, components=[comp(ids, "platform.MeshRenderer")], children=[
                obj(ids, "Walls", components=[comp(ids, "platform.MeshRenderer", materials=[FACADE_MATERIAL])])])
            for v in range(variants)]))
    return tree


def view_points(ids, max_level):
    points = {}
    children = []
    for level in range(max_level + 1):
        points[level] = []
        for v in range(variant_count(level)):
            point = obj(ids, f"ViewPoint_L{level}_V{v}", position=(0, 8 + 2 * level, -10), rotation=[35, 0, 0])
            points[level].append({"ref": point["id"]})
            children.append(point)
    return points, children


def facility(ids, key, max_level, position):
    counter = key not in NO_COUNTER
    tree = levels(ids, max_level)
    line = [obj(ids, "Line1_0", position=(1.5, 0, -1)),
            obj(ids, "Line1_1", position=(1.5, 0, -1 - line_length(key)))]
    enter = obj(ids, "EnterPos", position=(1.5, 0, 1.5))
    leave = obj(ids, "LeavePos", position=(-1.5, 0, -5.5))
    notes = obj(ids, "Notes", children=[
        obj(ids, f"Note{i}", position=(0.35 * i - 0.35, 0, 0), scale=[1, 0, 1], components=[
            comp(ids, "platform.MeshRenderer")]) for i in range(3)])
    pile_spawner = comp(ids, "TALMERIX.Component.GameObjects.Buildings.BuildingMoneySpawner")
    pile = obj(ids, "MoneyPile", position=(3.5, 0, 0), layer=PLAYER_TRIGGER_LAYER, components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.2, 1, 1.2], center=[0, 0.5, 0]), pile_spawner],
        children=[notes])
    points, point_children = view_points(ids, max_level)
    building_children = []
    building_components = []
    extra_children = []
    building = comp(ids, "TALMERIX.Component.GameObjects.Buildings.Building",
                    _moneySpawner={"ref": pile_spawner["id"]}, attractionUsingTimer=USE_SECONDS,
                    _maxWaitingVisitor=TICKET_OFFICE_WAITING if key == "TicketOffice" else WAITING,
                    _colWaitingVisitor=1,
                    _enterPos={"ref": enter["id"]}, _leavePos={"ref": leave["id"]},
                    line1Point=[{"ref": point["id"]} for point in line])
    building_components.append(building)
    if counter:
        gauge_fill = comp(ids, "platform.Image", fillAmount=0)
        icon = comp(ids, "platform.Image")
        canvas = obj(ids, "StaffCanvas", position=(0, 3, 0), active=False, components=[
            comp(ids, "platform.RectTransform", sizeDelta=[1.5, 0.3]),
            comp(ids, "platform.Canvas", renderMode=2)], children=[
            obj(ids, "Gauge", components=[comp(ids, "platform.RectTransform", sizeDelta=[1.5, 0.3]), gauge_fill]),
            obj(ids, "Icon", components=[comp(ids, "platform.RectTransform", sizeDelta=[0.4, 0.4]), icon])])
        staff_fields = {"_staffPos": [0, 0, 1.2], "_staffLookAtPos": [0, 0, -2],
                        "staffCanvas": {"ref": canvas["id"]}, "_gaugeImage": {"ref": gauge_fill["id"]},
                        "_iconImage": {"ref": icon["id"]}}
        if key != "TicketOffice":
            office = obj(ids, "MiniOffice", active=False, components=[comp(ids, "platform.MeshRenderer")])
            staff_fields["miniOffice"] = {"ref": office["id"]}
            extra_children.append(office)
        building_components.append(comp(ids, "TALMERIX.StaffController", **staff_fields))
        pad_image = comp(ids, "platform.Image", sprite="UI/Facility/ServeTrigger_Off")
        pad = obj(ids, "ServeTrigger", position=(-1.5, 0, -2), layer=PLAYER_TRIGGER_LAYER, components=[
            comp(ids, "platform.BoxCollider", isTrigger=True, size=[1.2, 1, 1.2], center=[0, 0.5, 0]),
            comp(ids, "ServeTrigger", _building={"ref": building["id"]},
                 triggerOnSpr="UI/Facility/ServeTrigger_On", triggerOffSpr="UI/Facility/ServeTrigger_Off",
                 triggerImg={"ref": pad_image["id"]})], children=[
            obj(ids, "PadImage", position=(0, 0.02, 0), rotation=[90, 0, 0], components=[
                comp(ids, "platform.RectTransform", sizeDelta=[1.2, 1.2]), pad_image])])
        extra_children += [canvas, pad]
    if key not in ("TicketOffice", *NO_COUNTER):
        fill = comp(ids, "platform.Image")
        frame = obj(ids, "HorizontalFrame", components=[comp(ids, "platform.RectTransform", sizeDelta=[2, 0.25])],
                    children=[obj(ids, "Fill", components=[
                        comp(ids, "platform.RectTransform", sizeDelta=[2, 0.25]), fill])])
        ui = comp(ids, "TALMERIX.BuildingOperatingUIObj", HorizontalFrameObj={"ref": frame["id"]},
                  HorizontalFillImage={"ref": fill["id"]})
        bar = obj(ids, "OperatingTimer", position=(0, 4, 0), components=[
            comp(ids, "platform.Canvas", renderMode=2), ui], children=[frame])
        building_components.append(comp(ids, "TALMERIX.BuildingOperatingTimer", operatingUI={"ref": ui["id"]}))
        building["fields"]["_buildingOperating"] = {"ref": building_components[-1]["id"]}
        extra_children.append(bar)
    animator = comp(ids, "platform.Animator", controller="Facilities/Facility")
    building_components += [animator, comp(ids, "BuildingAnimController", anim={"ref": animator["id"]})]
    building_object = obj(ids, "Building", components=building_components, children=tree + building_children)
    root_components = [
        comp(ids, "TALMERIX.Component.GameObjects.Buildings.Facility", _FacilityKey=FACILITY_KEYS.index(key),
             _building={"ref": building["id"]}, _buildingViewPoint=points[0][0], Previewcurve=PREVIEW_CURVE),
        comp(ids, "TALMERIX.DynamicViewpoint", **{f"Lv{level}_ViewPoint": refs for level, refs in points.items()})]
    return obj(ids, key, position=position, layer=FACILITY_BEHIND_LAYER, components=root_components,
               children=[building_object, *line, enter, leave, pile, *extra_children, *point_children])


def position_of(index):
    """The first facility (the ticket office) stands just ahead of the avatar's start, its pad on the
    avatar's way up the screen; the others in rows of five behind it."""
    if index == 0:
        return (1.5, 0, 2)
    slot = index - 1
    return (-20 + 10 * (slot % 5), 0, 14 + 10 * (slot // 5))


def facilities(stage):
    with open(f"StreamingAssets/StageData/{stage}_FacilityInfo.csv", encoding="utf-8") as table:
        rows = list(csv.DictReader(table))
    ids = Ids(FIRST_ID)
    manager = obj(ids, "Facilities", components=[comp(ids, "FacilityManager")])
    children = []
    for index, row in enumerate(rows):
        ids.next = FIRST_ID + IDS_PER_FACILITY * (index + 1)
        position = position_of(index)
        children.append(facility(ids, row["FacilityKey"], int(row["MaxLevel"]), position))
    manager["children"] = children
    return manager


def ours(entry):
    return FIRST_ID <= entry["id"] <= LAST_ID


def foreign_parts(entries, found):
    """Collects, by the id of the entry of ours they hang on, the children and components other generators
    added to our objects; the walk goes through their own children too."""
    for entry in entries:
        if ours(entry):
            found[entry["id"]] = {
                "children": [c for c in entry.get("children", []) if not ours(c)],
                "components": [c for c in entry.get("components", []) if not ours(c)]}
        foreign_parts(entry.get("children", []), found)
    return found


def graft(entries, found):
    """Hangs the collected foreign parts back on the regenerated objects with the same ids."""
    for entry in entries:
        graft(entry.get("children", []), found)
        parts = found.get(entry["id"])
        if not parts:
            continue
        for field in ("children", "components"):
            if parts[field]:
                entry[field] = entry.get(field, []) + parts[field]


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    found = foreign_parts(scene["objects"], {})
    objects = [o for o in scene["objects"] if not ours(o)]
    at = next((i for i, o in enumerate(scene["objects"]) if ours(o)), None)
    if at is None:
        at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    manager = facilities(stage)
    graft([manager], found)
    objects[at:at] = [manager]
    scene["objects"] = objects
    write(path, scene)


def write(path, content, indent=1):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(content, out, indent=indent)
        out.write("\n")


def animator():
    write("Animation/Facilities/Facility.json", {
        "parameters": [{"name": "State", "type": "Float", "default": 1}, {"name": "Level", "type": "Float", "default": 0}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "clip": "Idle"}, {"name": "Birth", "clip": "Birth"},
            {"name": "Attract", "clip": "Idle"}, {"name": "Dirty", "clip": "Idle"}, {"name": "Broken", "clip": "Idle"}],
            "transitions": [
                {"from": "Birth", "to": "Idle", "hasExitTime": True, "exitTime": 1},
                {"from": "Any", "to": "Attract", "conditions": [
                    {"parameter": "State", "mode": "Greater", "threshold": 1.5},
                    {"parameter": "State", "mode": "Less", "threshold": 2.5}]},
                {"from": "Any", "to": "Dirty", "conditions": [
                    {"parameter": "State", "mode": "Greater", "threshold": 2.5},
                    {"parameter": "State", "mode": "Less", "threshold": 3.5}]},
                {"from": "Any", "to": "Broken", "conditions": [
                    {"parameter": "State", "mode": "Greater", "threshold": 3.5}]}]}],
        "clips": [{"name": "Idle", "length": 2, "loop": True}, {"name": "Birth", "length": 0.6}]})
    write("Animation/Characters/Worker.json", {
        "parameters": [{"name": "AnimState", "type": "Float", "default": 0},
                       {"name": "CarriageState", "type": "Float", "default": 0}],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "clip": "Idle"}],
                    "transitions": []}],
        "clips": [{"name": "Idle", "length": 2, "loop": True}]})


def money_colour(stage):
    """The colour of stage `stage`'s money (counted from 1), on its coins and its banknotes."""
    return [0.3 + 0.1 * stage, 0.8, 0.4, 1]


def coin():
    """The flying coin: a child per stage, of which the coin's user shows the selected stage's."""
    looks = [{"id": 10 + 3 * stage, "name": f"Money_st{stage}", "active": stage == 1, "components": [
        {"id": 11 + 3 * stage, "type": "platform.MeshFilter", "fields": {"mesh": "Cylinder"}},
        {"id": 12 + 3 * stage, "type": "platform.MeshRenderer",
         "fields": {"materials": [{"colors": {"_Color": money_colour(stage)}}]}}]}
        for stage in range(1, STAGES + 1)]
    return {"object": {"name": "Money", "tag": "ObjectPool", "scale": [0.5, 0.5, 0.5], "children": looks}}


def templates():
    # The staff member's built-in model is hidden once it is dressed from the worker table.
    write("Resources/Pools/Obj/Worker.json", {"object": {"name": "Worker", "tag": "ObjectPool", "layer": 9, "components": [
        {"id": 2, "type": "platform.CapsuleCollider", "fields": {"radius": 0.35, "height": 1.7, "center": [0, 0.85, 0]}},
        {"id": 3, "type": "platform.NavMeshAgent", "fields": {"speed": 2}},
        {"id": 6, "type": "TALMERIX.Component.Worker.WorkerAttribute", "fields": {"anim": {"ref": 4}}},
        {"id": 5, "type": "TALMERIX.Component.Worker.WorkerStaff"}], "children": [
        {"id": 10, "name": "Model", "components": [
            {"id": 4, "type": "platform.Animator", "fields": {"controller": "Characters/Worker"}}]}]}})
    write("Resources/Pools/Obj/WorkerUpgradeParticle.json", {"object": {
        "name": "WorkerUpgradeParticle", "tag": "ObjectPool", "children": [
            {"id": 10, "name": "Sparkle", "components": [{"id": 11, "type": "platform.ParticleSystem"}]}]}})
    write("Resources/Pools/Obj/Money.json", coin())
    write("Resources/Pools/Obj/TriggerMoney.json", {"object": {
        "name": "TriggerMoney", "tag": "ObjectPool", "layer": PLAYER_TRIGGER_LAYER, "components": [
            {"id": 2, "type": "platform.BoxCollider", "fields": {"isTrigger": True, "size": [1, 1, 1]}},
            {"id": 3, "type": "TriggerMoney"}],
        "children": [{"id": 10, "name": "Candy", "components": [{"id": 11, "type": "platform.MeshRenderer"}]}]}})


def list_global_sprites(names):
    """Adds the sprites `names` to the global sprite list unless it has them."""
    path = "Resources/Pools/Sprites/Global/sprites.json"
    with open(path, encoding="utf-8") as sprite_file:
        listed = json.load(sprite_file)
    known = {s["name"] for s in listed["sprites"]}
    for name in names:
        if name not in known:
            known.add(name)
            listed["sprites"].append({"name": name, "size": [128, 128]})
    write(path, listed, indent=2)


def sprites():
    list_global_sprites(("Icon_Camera", "Icon_Ticket", "Icon_Counter"))
    write("Resources/UI/Facility/sprites.json", {"sprites": [
        {"name": "ServeTrigger_On", "size": [256, 256]}, {"name": "ServeTrigger_Off", "size": [256, 256]}]})


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
    animator()
    templates()
    sprites()
