"""Bakes the music, the effects and the animals' voices. Sounds are float arrays of frames by channels."""
