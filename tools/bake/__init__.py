"""Turns the sources in content/ into the resources that the game loads. Each sub-package bakes one kind."""
