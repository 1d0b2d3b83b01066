"""The arenas and their props, built by `Tools/art/run Tools/art/arenas.py`.

Everything here is modelled as the player sees it: x to the right, y ahead (the game's z), z up, fronts facing -y.
The player's ground ends at y = NEAR_EDGE and the bot's begins at y = FAR_EDGE. Between x = -9 and 9 nothing may rise
more than ankle-high from there to y = 54, because shots and the bot's sight pass through.

An arena is a module with `ground()`, `stage()` (casts shadows), `distance()` (cheaply lit), `covers()`,
`wing()` (scenery modelled straight ahead of the origin, then set to each side of the bot),
`moving()` (name: (mesh, place) of the parts that the arena's template animates) and `diorama()` (its card on the home screen).
"""

NEAR_EDGE = 11
FAR_EDGE = 44
