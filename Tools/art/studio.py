"""Photographs the kit's meshes: outlined icons for the game, and previews for whoever is modelling.

The light is computed in the shader from the normal and a short occlusion ray, so a few samples give a clean picture.
"""

import math
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image, ImageChops, ImageFilter

from kit import MATERIALS, rotation

OUTLINE = "#0D1330"
_GLOSS = {"Metal": 0.5, "Glass": 0.7, "Water": 0.4}
_SELF_LIT = ("Emissive", "Unlit")


def render_icon(path, mesh, size=256, **view):
    """A transparent, outlined PNG; `view` is as for `photograph`."""
    image = photograph(mesh, size, **view)
    save_png(path, outlined(image, image.width / 64))


def render_preview(path, mesh, size=768, backdrop="#6F8FC0", **view):
    """A picture to judge a model by; `view` is as for `photograph`."""
    contact_sheet(path, [photograph(mesh, size, **view)], 1, backdrop)


def photograph(mesh, size, yaw=30, pitch=20, margin=0.06, focus=None, samples=10):
    """An RGBA image, `size` pixels square or (width, height), seen from the front when yaw and pitch are 0.

    The mesh is fitted inside the margin (a share of the picture), unless `focus` gives (centre, width in metres).
    """
    width, height = (int(side) for side in np.broadcast_to(size, 2))
    to_view = (rotation(x=90 - pitch, z=yaw)).inverted()
    mesh = mesh.transformed(to_view)
    low, high = mesh.bounds()
    if focus:
        centre, span = to_view @ Vector(focus[0]), focus[1]
    else:
        centre, span = (low + high) / 2, max(high[0] - low[0], (high[1] - low[1]) * width / height) / (1 - 2 * margin)
    scene = _stage(mesh, reach=span * 0.07)
    scene.camera.matrix_world = Matrix.Translation((centre[0], centre[1], high[2] + 1))
    scene.camera.data.ortho_scale = span
    scene.camera.data.clip_end = high[2] - low[2] + 2
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.cycles.samples = samples
    with tempfile.TemporaryDirectory() as folder:
        scene.render.filepath = f"{folder}/photograph.png"
        bpy.ops.render.render(write_still=True)
        return Image.open(scene.render.filepath).convert("RGBA")


def outlined(image, width, colour=OUTLINE):
    """The image over a copy of its silhouette that is `width` pixels fatter."""
    alpha = image.getchannel("A")
    fat = alpha
    for step in range(16):
        x, y = (width * turn(math.tau * step / 16) for turn in (math.cos, math.sin))
        fat = ImageChops.lighter(fat, alpha.transform(alpha.size, Image.AFFINE, (1, 0, x, 0, 1, y), Image.BILINEAR))
    backing = Image.new("RGBA", image.size, colour)
    backing.putalpha(fat.filter(ImageFilter.GaussianBlur(0.4)))
    return Image.alpha_composite(backing, image)


def save_png(path, image):
    """Saved with six bits a colour channel, which cannot be seen and nearly halves the file."""
    pixels = np.array(image)
    pixels[:, :, :3] = (pixels[:, :, :3] & 0xFC) | (pixels[:, :, :3] >> 6)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, optimize=True)


def contact_sheet(path, images, columns, backdrop="#6F8FC0"):
    width, height = images[0].size
    sheet = Image.new("RGBA", (width * columns, height * math.ceil(len(images) / columns)), backdrop)
    for i, image in enumerate(images):
        sheet.alpha_composite(image.convert("RGBA"), (i % columns * width, i // columns * height))
    sheet.save(path)


def _stage(mesh, reach):
    """The scene emptied and refilled with the mesh and a camera that looks down -z."""
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.materials, *bpy.data.cameras])
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.render.dither_intensity = 0
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 0
    scene.cycles.filter_width = 1.2
    scene.view_settings.view_transform = "Standard"
    scene.camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    scene.camera.data.type = "ORTHO"
    scene.camera.data.sensor_fit = "HORIZONTAL"
    scene.collection.objects.link(scene.camera)
    scene.collection.objects.link(bpy.data.objects.new("Model", _to_blender(mesh, reach)))
    return scene


def _to_blender(mesh, reach):
    data = bpy.data.meshes.new("Model")
    data.from_pydata(mesh.points.reshape(-1, 3).tolist(), [], np.arange(len(mesh) * 3).reshape(-1, 3).tolist())
    for name, values in (("colour", mesh.colours), ("facing", mesh.normals)):
        data.attributes.new(name, "FLOAT_VECTOR", "POINT").data.foreach_set("vector", values.ravel())
    for name in MATERIALS:
        data.materials.append(_material(name, reach))
    data.polygons.foreach_set("material_index", mesh.materials.tolist())
    return data


class _Shader:
    """Builds a node tree from nested calls."""

    def __init__(self, tree):
        self.tree = tree

    def node(self, kind, *inputs, output=0, **settings):
        node = self.tree.nodes.new(f"ShaderNode{kind}")
        for key, value in settings.items():
            setattr(node, key, value)
        for socket, value in zip([socket for socket in node.inputs if socket.enabled], inputs):
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            else:
                socket.default_value = value
        return node.outputs[output] if node.outputs else None

    def vector(self, operation, *inputs):
        return self.node("VectorMath", *inputs, operation=operation, output=int(operation == "DOT_PRODUCT"))

    def add_light(self, total, normal, direction, start, end, colour):
        """Adds a light that fades in as the cosine to its direction goes from `start` to `end`."""
        cosine = self.vector("DOT_PRODUCT", normal, Vector(direction).normalized())
        share = self.node("MapRange", cosine, start, end, interpolation_type="SMOOTHSTEP")
        return self.vector("MULTIPLY_ADD", share, colour, total)


def _material(name, reach):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.cycles.sample_as_light = False
    material.node_tree.nodes.clear()
    shader = _Shader(material.node_tree)
    colour = shader.node("Attribute", attribute_name="colour", output=1)
    if name not in _SELF_LIT:
        normal = shader.vector("NORMALIZE", shader.node("Attribute", attribute_name="facing", output=1))
        light = shader.add_light((0.36, 0.37, 0.50), normal, (-0.5, 0.65, 0.6), -0.15, 1.0, (0.86, 0.78, 0.56))
        open_sky = shader.node("AmbientOcclusion", (1, 1, 1, 1), reach, normal, samples=4, output=1)
        light = shader.vector("MULTIPLY", light, shader.vector("MULTIPLY_ADD", open_sky, (0.55,) * 3, (0.45,) * 3))
        colour = shader.vector("MULTIPLY", colour, light)
        colour = shader.add_light(colour, normal, (0.8, 0.4, -0.35), 0.35, 0.85, (0.10, 0.16, 0.25))
        colour = shader.add_light(colour, normal, (-0.3, 0.45, 0.85), 0.88, 1.0, (_GLOSS.get(name, 0.03),) * 3)
    shader.node("OutputMaterial", shader.node("Emission", colour))
    return material
