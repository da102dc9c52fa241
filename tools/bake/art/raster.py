"""What is done to pictures as pixels: outlines, recolouring and saving."""

import math

import numpy as np
from PIL import Image, ImageColor, ImageOps


def outlined(image, width, colour):
    """The image over a round-cornered outline of `width` pixels, for which its margins must have room."""
    reach = math.ceil(width)
    # Soft shadows and glows are no part of the silhouette.
    solid = np.clip((np.asarray(image.getchannel("A"), np.float32) - 48) * 1.5, 0, 255)
    padded = np.pad(solid, reach)
    grown = np.zeros_like(solid)
    for y in range(2 * reach + 1):
        for x in range(2 * reach + 1):
            cover = min(1, width + 1 - math.hypot(x - reach, y - reach))
            if cover > 0:
                np.maximum(grown, padded[y:y + image.height, x:x + image.width] * cover, out=grown)
    result = Image.new("RGBA", image.size, colour)
    result.putalpha(Image.fromarray(grown.astype(np.uint8)))
    result.alpha_composite(image)
    return result


def washed(image, colour):
    """The image mixed with a colour, as far as that colour's alpha says: haze, dusk or a silhouette."""
    *rgb, amount = ImageColor.getcolor(colour, "RGBA")
    result = Image.blend(image.convert("RGB"), Image.new("RGB", image.size, tuple(rgb)), amount / 255)
    result.putalpha(image.getchannel("A"))
    return result


def padded(image, margin):
    return ImageOps.expand(image, margin, (0, 0, 0, 0))


def save(image, target, lossless=True):
    if target.suffix == ".png":
        image.save(target, optimize=True)
    elif lossless:
        image.save(target, lossless=True, quality=20, method=2)
    else:
        image.save(target, quality=94, method=2)
