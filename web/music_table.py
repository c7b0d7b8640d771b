#!/usr/bin/env python3
"""The page's music table: a line "NAME<tab>RATE<tab>LENGTH" for every Ogg Vorbis piece
under FOLDER, NAME relative to it, LENGTH in samples as the game's decoder counts them.
    web/music_table.py FOLDER
The rate is the Vorbis identification header's; the length is the last page's granule
position, which is the decoder's length for a stream of one link starting at sample 0, as
the asset tool writes them (the page checks each piece against its row when it arrives)."""
import pathlib
import struct
import sys


def pages(data):
    at = 0
    while at + 27 <= len(data):
        if data[at:at + 4] != b'OggS':
            raise ValueError('not an Ogg page at byte %d' % at)
        granule, serial = struct.unpack_from('<qI', data, at + 6)
        count = data[at + 26]
        body = at + 27 + count
        size = sum(data[at + 27:body])
        yield granule, serial, data[body:body + size]
        at = body + size


def measure(path):
    rate = serial0 = length = None
    for granule, serial, body in pages(path.read_bytes()):
        if serial0 is None:
            if body[:7] != b'\x01vorbis':
                raise ValueError('%s: no Vorbis stream' % path)
            serial0, rate = serial, struct.unpack_from('<I', body, 12)[0]
        if serial != serial0:
            raise ValueError('%s: more than one stream' % path)
        if granule >= 0:
            length = granule
    if not rate or not length:
        raise ValueError('%s: no samples' % path)
    return rate, length


for piece in sorted(pathlib.Path(sys.argv[1]).rglob('*.ogg')):
    rate, length = measure(piece)
    print('%s\t%d\t%d' % (piece.relative_to(sys.argv[1]).as_posix(), rate, length))
