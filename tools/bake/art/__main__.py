import yaml

from bake import jobs
from bake.art import catalogue, intro, level_map, scenery
from bake.art.svg import ART


def picture_jobs():
    pictures = [*level_map.pictures(), *scenery.backgrounds(), *catalogue.drawings(), *catalogue.stickers()]
    by_path = {picture.path: picture for picture in pictures}
    yield intro.job(by_path)
    yield from (picture.job() for picture in pictures)
    yield by_path["AppIcon"].job(".png")
    facts = {picture.path: picture.facts() for picture in pictures if picture.facts()}
    yield jobs.text_job("Pictures.yaml", yaml.safe_dump(facts, default_flow_style=None))


def copy_jobs():
    for output, source in jobs.load_yaml(ART / "copied.yaml").items():
        yield jobs.copy_job(output, jobs.ROOT / source)


jobs.main([*picture_jobs(), *copy_jobs()])
