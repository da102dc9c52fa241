# The music, the effects and the animals' voices.
wm_bake(sound)
