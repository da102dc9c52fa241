from dataclasses import replace
from pathlib import Path

import yaml

from bake import jobs
from bake.art import catalogue, scenery
from bake.art.svg import ART


def picture_jobs():
    pictures = {picture.path: picture for picture in (*scenery.backgrounds(), *catalogue.drawings(), *catalogue.stickers())}
    yield from (picture.job() for picture in pictures.values())
    facts = {path: picture.facts() for path, picture in sorted(pictures.items()) if picture.facts()}
    yield jobs.text_job("Pictures.yaml", yaml.safe_dump(facts, default_flow_style=None))


def copy_jobs():
    for output, source in jobs.load_yaml(ART / "copied.yaml").items():
        yield jobs.copy_job(output, jobs.ROOT / Path(source))


jobs.main([*picture_jobs(), *copy_jobs()])
