"""Writes the kit's meshes, node trees, skins and clips as compact binary glTF."""

import json
import struct
from dataclasses import dataclass, field

import numpy as np
from mathutils import Matrix

from kit import MATERIALS, Mesh

_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_SHAPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_Y_UP = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, -1, 0, 0), (0, 0, 0, 1)))


@dataclass
class Node:
    """An object of a model. `matrix` is relative to its parent; a skinned mesh follows the file's joints."""

    name: str
    mesh: Mesh = None
    matrix: Matrix = field(default_factory=Matrix)
    children: list = field(default_factory=list)
    skinned: bool = False


@dataclass
class Clip:
    """Evenly spaced samples from 0 to `seconds`: for each node's name, its matrix relative to its parent."""

    name: str
    seconds: float
    tracks: dict


def export_glb(path, model, joints=(), clips=()):
    """`model` is a Mesh, a {name: Mesh} or a list of Nodes; `joints` names the nodes that `Mesh.bones` counts."""
    if isinstance(model, Mesh):
        model = {path.stem: model}
    if isinstance(model, dict):
        model = [Node(name, mesh) for name, mesh in model.items()]
    writer = _Writer()
    writer.add("scenes", {"nodes": [writer.add_node(node, Matrix()) for node in model]})
    if joints:
        writer.add_skin(joints)
    for clip in clips:
        writer.add_clip(clip)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(writer.to_bytes())


def _y_up(matrix):
    return _Y_UP @ matrix @ _Y_UP.transposed()


def _channels(matrix):
    position, turn, scale = _y_up(matrix).decompose()
    return {"translation": position[:], "rotation": (turn.x, turn.y, turn.z, turn.w), "scale": scale[:]}


def _keep_to_one_hemisphere(turns):
    for i in range(1, len(turns)):
        if turns[i] @ turns[i - 1] < 0:
            turns[i] *= -1


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "scene": 0}
        self.binary = bytearray()
        self.accessors = {}  # by content, so equal data is stored once
        self.nodes = {}  # name: (index, matrix in model space)

    def add(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def add_accessor(self, values, dtype, normalized=False, bounded=False):
        values = np.ascontiguousarray(values, dtype=dtype).reshape(len(values), -1)
        key = (values.tobytes(), values.shape, dtype, normalized, bounded)
        if key in self.accessors:
            return self.accessors[key]
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes})
        self.binary += values.tobytes() + bytes(-values.nbytes % 4)
        entry = {"bufferView": view, "componentType": _COMPONENT_TYPES[dtype], "count": len(values)}
        entry["type"] = _SHAPES[values.shape[1]]
        if normalized:
            entry["normalized"] = True
        if bounded:
            entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        self.accessors[key] = self.add("accessors", entry)
        return self.accessors[key]

    def add_material(self, name):
        entry = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}
        known = self.document.get("materials", [])
        return known.index(entry) if entry in known else self.add("materials", entry)

    def add_primitive(self, mesh, material, skinned):
        chosen = mesh.materials == material
        fields = [mesh.points.round(5), mesh.normals.round(3), mesh.colours.round(4), mesh.bones.round(3)]
        corners = np.concatenate(fields, axis=2)[chosen].reshape(-1, 12) + 0.0
        vertices, indices = np.unique(corners, axis=0, return_inverse=True)
        points, normals, colours, bones = np.split(vertices, 4, axis=1)
        normals = normals / np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-9)
        colours = np.round(np.pad(colours.clip(0, 1), ((0, 0), (0, 1)), constant_values=1) * 65535)
        attributes = {
            "POSITION": self.add_accessor(points, "float32", bounded=True),
            "NORMAL": self.add_accessor(normals, "float32"),
            "COLOR_0": self.add_accessor(colours, "uint16", normalized=True),
        }
        if skinned:
            attributes.update(self.add_weights(bones))
        indices = self.add_accessor(indices, "uint16" if len(vertices) < 65535 else "uint32")
        return {"attributes": attributes, "indices": indices, "material": self.add_material(MATERIALS[material])}

    def add_weights(self, bones):
        second = np.round(bones[:, 2] * 255)
        weights = np.pad(np.stack([255 - second, second], axis=1), ((0, 0), (0, 2)))
        joints = np.pad(bones[:, :2], ((0, 0), (0, 2))) * (weights > 0)
        return {
            "JOINTS_0": self.add_accessor(joints, "uint8"),
            "WEIGHTS_0": self.add_accessor(weights, "uint8", normalized=True),
        }

    def add_node(self, node, parent):
        entry = {"name": node.name}
        if node.matrix != Matrix():
            entry.update({key: [round(v, 6) for v in value] for key, value in _channels(node.matrix).items()})
        if node.mesh:
            mesh = node.mesh.transformed(_Y_UP)
            primitives = [self.add_primitive(mesh, material, node.skinned) for material in np.unique(mesh.materials)]
            entry["mesh"] = self.add("meshes", {"name": node.name, "primitives": primitives})
            if node.skinned:
                entry["skin"] = 0
        index = self.add("nodes", entry)
        self.nodes[node.name] = (index, parent @ node.matrix)
        if node.children:
            entry["children"] = [self.add_node(child, parent @ node.matrix) for child in node.children]
        return index

    def add_skin(self, joints):
        binds = self.add_accessor([_y_up(self.nodes[name][1]).inverted().transposed() for name in joints], "float32")
        self.add("skins", {"joints": [self.nodes[name][0] for name in joints], "inverseBindMatrices": binds})

    def add_clip(self, clip):
        samplers, channels = [], []
        for name, matrices in clip.tracks.items():
            samples = [_channels(matrix) for matrix in matrices]
            for path in ("translation", "rotation"):
                values = np.array([sample[path] for sample in samples]).round(5) + 0.0
                if path == "rotation":
                    _keep_to_one_hemisphere(values)
                if np.ptp(values, axis=0).max() < 1e-4:
                    values = values[[0, 0]]
                times = self.add_accessor(np.linspace(0, clip.seconds, len(values)), "float32", bounded=True)
                channels.append({"sampler": len(samplers), "target": {"node": self.nodes[name][0], "path": path}})
                samplers.append({"input": times, "output": self.add_accessor(values, "float32")})
        self.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})

    def to_bytes(self):
        self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
