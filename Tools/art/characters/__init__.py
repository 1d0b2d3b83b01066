"""The duellists: rig, clips, wardrobe, rifles and portraits. make_characters.py writes them out."""
