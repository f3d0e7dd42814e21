# wrong: removes the folders of the examples by name
# fails: Keeps spaces and capitals
# says: returned 'music/old songs/Track 01.MP3'
def file_name(path_text):
    return path_text.replace("notes/", "").replace("school/2025/", "")
