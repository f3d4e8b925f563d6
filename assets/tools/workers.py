#!/usr/bin/env python3
"""Writes the workers' scene objects of a stage into its scene (ids 30000 to 32999 of the file are theirs): the
worker manager and the worker slots, each with its home, work area and the pads that hire and upgrade its
worker. Also the pooled worker templates (CleanWorker, RepairWorker, DeliveryWorker, ServeWorker), the
models each kind wears per stage under "Skins_Worker", and the hire bubble "UIScription" that opens by each slot.
Run from assets/ after tools/pads.py: python3 tools/workers.py Stage1"""
import json
import sys

import facilities
import pads
from facilities import comp, obj

FIRST_ID = 30000
LAST_ID = 32999
WORKER_LAYER = 9
STAGES = 7
WORKERS_AT = (10, 0, -4)
# Each slot's worker lives a little behind its pads, looking away from them.
HOME_OFFSET = (0, 0, -2.5)
LOOK_OFFSET = (0, 0, -6)
# The work areas: the middle of the park, wide enough for every ride, box and chair of the stage.
WORK_AREA = (0, 0, 14)
WORK_RADIUS = 26
# Item kinds (TrashType): goods box 0, cup 1, towel 2, food A 3, wrapper 4, food B 5.
KINDS = {"Clean": [1, 2], "Repair": [], "Delivery": [0], "Serve": [3, 5, 4]}
# The pool key of each kind's template and the behaviour it carries.
TEMPLATES = {"Clean": ("CleanWorker", "CleanWorker"), "Repair": ("RepairWorker", "MaintenanceWorker"),
             "Delivery": ("DeliveryWorker", "TALMERIX.DeliveryWorker"), "Serve": ("ServeWorker", "ServeWorker")}
# The colour each kind's models wear.
COLOURS = {"Clean": [0.3, 0.7, 0.9, 1], "Repair": [0.95, 0.6, 0.2, 1], "Delivery": [0.5, 0.4, 0.3, 1],
           "Serve": [0.9, 0.9, 0.9, 1]}
ATTACHMENTS = ["cleaning_mask", "delivery_bag", "maintenance_pouch"]


def Ids(first=FIRST_ID, last=LAST_ID):
    """Ids of this generator's range (or of `first` to `last`), one after the other."""
    return pads.Ids(first, last)


def agent(ids):
    return comp(ids, "platform.NavMeshAgent", speed=1.5, angularSpeed=720, acceleration=20, stoppingDistance=0.2)


def model(ids, name, colour, with_animator=True):
    """A worker's looks: a body and the three work attachments, with the workers' animator."""
    paint = {"materials": [{"colors": {"_Color": colour}}]}
    components = [comp(ids, "platform.Animator", controller="Characters/Worker")] if with_animator else []
    children = [obj(ids, "Body", position=(0, 0.85, 0), components=[
        comp(ids, "platform.MeshFilter", mesh="Capsule"), comp(ids, "platform.MeshRenderer", **paint)])]
    children += [obj(ids, attachment, position=(0, 1.2, -0.2), components=[comp(ids, "platform.MeshRenderer")])
                 for attachment in ATTACHMENTS]
    return obj(ids, name, components=components, children=children)


def worker_template(work):
    key, behaviour = TEMPLATES[work]
    ids = Ids(1, FIRST_ID - 1)
    built_in = model(ids, "Model", COLOURS[work])
    holder = obj(ids, "HoldPoint", position=(0, 1.0, 0.45))
    components = [
        comp(ids, "platform.CapsuleCollider", radius=0.35, height=1.7, center=[0, 0.85, 0]),
        comp(ids, "platform.Rigidbody", isKinematic=True), agent(ids),
        comp(ids, "TALMERIX.Component.Worker.WorkerAttribute", anim={"ref": built_in["components"][0]["id"]},
             objHolder={"ref": holder["id"]})]
    components.append(comp(ids, behaviour))
    root = obj(ids, key, components=components, children=[built_in, holder], tag="ObjectPool", layer=WORKER_LAYER)
    del root["position"]
    write(f"Resources/Pools/Obj/{key}.json", {"object": root})


def skins():
    for work in TEMPLATES:
        for stage in range(1, STAGES + 1):
            name = f"Worker_{work}_st{stage}"
            root = model(Ids(1, FIRST_ID - 1), name, COLOURS[work])
            root["tag"] = "ObjectPool"
            del root["position"]
            write(f"Resources/Pools/Skins_Worker/{name}.json", {"object": root})


def bubble():
    """The hire bubble: a world-space label that faces the camera."""
    ids = Ids(1, FIRST_ID - 1)
    label = comp(ids, "platform.TextMeshProUGUI", text="", fontSize=36)
    text = obj(ids, "Text", components=[comp(ids, "platform.RectTransform", sizeDelta=[400, 120]), label])
    root = obj(ids, "UIScription", components=[comp(ids, "UIScription", dialogueText={"ref": label["id"]})],
               children=[text], tag="ObjectPool")
    del root["position"]
    write("Resources/Pools/UI/UIScription.json", {"object": root})


def templates():
    for work in TEMPLATES:
        worker_template(work)
    skins()
    bubble()


def slot(ids, work, number, index, keys):
    at = (WORKERS_AT[0] + 3 * index, WORKERS_AT[1], WORKERS_AT[2])
    area = obj(ids, "WorkingArea", position=tuple(WORK_AREA[i] - at[i] for i in range(3)))
    look = [at[i] + LOOK_OFFSET[i] for i in range(3)]
    worker_set = comp(ids, "TALMERIX.Component.Worker.WorkerSet", workType=pads.WORK_TYPES.index(work),
                      workCount=number - 1, trashTypes=KINDS[work], workerCreatePos=list(HOME_OFFSET),
                      workerLookAtPos=look, workingArea={"ref": area["id"]}, searchRadius=WORK_RADIUS)
    # The hire bubble opens while the avatar stands by the slot.
    talk = obj(ids, "HireTalk", position=(0, 0, -1), components=[
        comp(ids, "platform.BoxCollider", isTrigger=True, size=[3, 2, 3], center=[0, 1, 0]),
        comp(ids, "UIHireWorker")])
    children = [area, talk] + [pads.pad(ids, key, pads.WUI + "WorkerTrigger", trigger_type, (0, 0, 0))
                         for key, trigger_type in keys]
    return obj(ids, f"{work}0{number}", position=(3 * index, 0, 0), components=[worker_set], children=children)


def workers_root(ids, rows):
    keys = {}
    for row in rows:
        parts = pads.split_worker_key(row["TriggerKey"])
        if parts:
            work, number, trigger_type = parts
            keys.setdefault((work, number), []).append((row["TriggerKey"], trigger_type))
    slots = [slot(ids, work, number, index, pad_keys) for index, ((work, number), pad_keys) in enumerate(keys.items())]
    return obj(ids, "Workers", position=WORKERS_AT, components=[comp(ids, "TALMERIX.WorkerManager")], children=slots)


def patch_scene(stage):
    path = f"Scenes/{stage}.json"
    with open(path, encoding="utf-8") as scene_file:
        scene = json.load(scene_file)
    objects = pads.without_own_ids(scene["objects"], FIRST_ID, LAST_ID)
    at = next(i for i, o in enumerate(objects) if o["name"] == "EventSystem")
    objects.insert(at, workers_root(Ids(), pads.read_rows(stage)))
    scene["objects"] = objects
    write(path, scene)


def write(path, content):
    pads.write(path, content)


if __name__ == "__main__":
    for stage_name in sys.argv[1:]:
        patch_scene(stage_name)
    templates()
