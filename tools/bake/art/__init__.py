"""Bakes content/art/ into pictures, fonts, licence notices and the intro video. See docs/art.md."""
