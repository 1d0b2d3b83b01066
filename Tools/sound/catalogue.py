"""The list of sounds. A function marked with @sound returns one take; build.py renders and encodes it."""

from dataclasses import dataclass
from typing import Callable


@dataclass
class Sound:
    path: str  #: Below Assets/Sounds, without an extension.
    render: Callable
    volume: float = 0.8  #: Every clip is normalised, so this is the sound's place in the mix.
    takes: int = 1  #: Clips rendered with different seeds; the game picks one at random.
    vary: float = 0.0  #: Random pitch change either way, as a fraction.
    delay: float = 0.0  #: Seconds.
    loop: bool = False  #: Plays on the music channel, which loops.
    world: bool = False  #: Part of the duel, so it slows down with the bullet camera.

    def clip_paths(self):
        suffixes = [""] if self.takes == 1 else range(1, self.takes + 1)
        return [f"Sounds/{self.path}{suffix}.ogg" for suffix in suffixes]

    def asset(self):
        """The fields of the sound's AudioClipExtended."""
        fields = {
            "m_clips": self.clip_paths(),
            "m_type": "Music" if self.loop else "SFX",
            "m_applyTimeScale": self.world,
            "m_volume": self.volume,
        }
        if self.vary:
            fields.update(m_randomizePitch=True, m_randomizedPitch=[round(1 - self.vary, 3), round(1 + self.vary, 3)])
        if self.delay:
            fields.update(m_delay=self.delay)
        if self.world:
            fields.update(MinDistance=25, MaxDistance=120)  # The far side, 46 m away, must still be heard.
        return fields


SOUNDS = []


def sound(path, **settings):
    def register(render):
        SOUNDS.append(Sound(path, render, **settings))
        return render

    return register
