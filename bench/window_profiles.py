"""Chat profiles with many stored items, written as the program stores them, for bench/window_checks.py.

Each maker takes the profile folder (the program's --data-dir) and a count, and writes the files the chat
module reads from it: the staged prompts, the skills folder, and the cache's sessions, projects, agents,
workflows and settings. The writes are plain and fast (one small file per item), so a profile of
100,000 items is ready in seconds.
"""

import json
import os

STAMP = "2026-03-01T09:00:00Z"


def _cache(profile, folder=None):
    path = os.path.join(profile, "cache", folder) if folder else os.path.join(profile, "cache")
    os.makedirs(path, exist_ok=True)
    return path


def _write_json(path, value):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, ensure_ascii=True, separators=(",", ":"))


def _write_each(profile, folder, count, record):
    where = _cache(profile, folder)
    for n in range(count):
        item = record(n)
        _write_json(os.path.join(where, item["id"] + ".json"), item)


def staged_prompts(profile, count):
    os.makedirs(profile, exist_ok=True)
    _write_json(os.path.join(profile, "staged-prompts.json"), [f"Staged prompt {n}" for n in range(count)])


def skills(profile, count):
    root = os.path.join(profile, "skills")
    for n in range(count):
        name = f"skill-{n:06d}"
        os.makedirs(os.path.join(root, name), exist_ok=True)
        with open(os.path.join(root, name, "SKILL.md"), "w", encoding="utf-8") as out:
            out.write(f"---\nname: {name}\ndescription: Hauls box {n} to the quay.\n---\n\nLoad box {n}.\n")


def sessions(profile, count):
    _write_each(profile, "sessions", count, lambda n: {
        "id": f"s{n:06d}", "title": f"Chat {n}", "model": "m", "createdUtc": STAMP, "updatedUtc": STAMP,
        "messages": [{"role": "User", "text": f"Where is box {n}?"},
                     {"role": "Assistant", "text": f"Box {n} is at the quay."}],
        "projectId": None, "folders": [], "agentIds": []})


def _project(n, documents=()):
    return {"id": f"p{n:06d}", "name": f"Project {n:06d}", "memory": "", "folders": [], "createdUtc": STAMP,
            "updatedUtc": STAMP, "documents": list(documents), "defaultAgentId": None}


def projects(profile, count):
    _write_each(profile, "projects", count, _project)


def project_documents(profile, count):
    # One project holding every document; each a few bytes, so the file stays well inside what a chat
    # file may hold.
    documents = [{"name": f"manifest-{n:05d}.txt", "base64": "Ym94", "addedUtc": STAMP} for n in range(count)]
    _write_json(os.path.join(_cache(profile, "projects"), "p000000.json"), _project(0, documents))


def agents(profile, count):
    _write_each(profile, "agents", count, lambda n: {
        "id": f"a{n:06d}", "name": f"Agent {n:06d}", "instructions": "Haul the boxes.", "model": "m",
        "solutionTools": False, "folderTools": False, "createdUtc": STAMP, "updatedUtc": STAMP,
        "toolGrants": None, "projectIds": [], "skillIds": None, "moduleTools": None, "enabled": True,
        "runnerId": None})


def _workflow_document(name, agent_nodes=0):
    # Laid out on a grid, as a long workflow drawn by hand would be.
    nodes = [{"id": f"n{k}", "kind": "agent", "title": f"Step {k}", "x": (k % 300) * 260, "y": (k // 300) * 160}
             for k in range(agent_nodes)]
    return json.dumps({"version": 1, "name": name, "description": "", "nodes": nodes, "edges": []},
                      separators=(",", ":"))


def _valid_document(name):
    # The least a workflow needs to pass its checks (so that a copy of it is stored): a start that is its
    # output.
    return json.dumps({"version": 1, "name": name, "description": "", "start": "out",
                       "nodes": [{"id": "out", "kind": "output", "title": "Result"}], "edges": []},
                      separators=(",", ":"))


def workflows(profile, count):
    _write_each(profile, "workflows", count, lambda n: {
        "id": f"w{n:06d}", "name": f"Workflow {n:06d}", "document": _valid_document(f"Workflow {n:06d}"),
        "createdUtc": STAMP, "updatedUtc": STAMP, "description": ""})


def workflows_and_agents(profile, count):
    # The designer's agent picker lists the stored agents; one workflow with an agent step to inspect.
    agents(profile, count)
    _write_json(os.path.join(_cache(profile, "workflows"), "w000000.json"), {
        "id": "w000000", "name": "Haul", "document": _workflow_document("Haul", 1), "createdUtc": STAMP,
        "updatedUtc": STAMP, "description": ""})


def long_workflow(profile, count):
    _write_json(os.path.join(_cache(profile, "workflows"), "w000000.json"), {
        "id": "w000000", "name": "Long haul", "document": _workflow_document("Long haul", count),
        "createdUtc": STAMP, "updatedUtc": STAMP, "description": ""})


def _settings(accounts=(), system_prompt=""):
    return {"defaultModel": "m", "systemPrompt": system_prompt, "updatedUtc": STAMP, "accounts": list(accounts)}


def accounts(profile, count):
    listed = [{"id": f"acct{n:05d}", "displayName": f"Account {n:05d}", "baseUrl": f"http://127.0.0.1:9/{n}",
               "capabilities": {"agentMode": False, "tools": False, "inlineImages": False, "imageAttach": False},
               "requiresApiKey": False, "kind": "openai-compatible"} for n in range(count)]
    _write_json(os.path.join(_cache(profile), "settings.json"), _settings(listed))


def big_settings(profile, megabytes):
    # A settings file of that many megabytes, most of it the system prompt's text.
    line = "Haul the boxes from the quay to the depot before the tide turns. "
    text = line * (megabytes * 1024 * 1024 // len(line))
    _write_json(os.path.join(_cache(profile), "settings.json"), _settings(system_prompt=text))
