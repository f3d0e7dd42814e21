# wrong: the warning does not say which text it skips
# fails: Logs a warning that names each text it skips
# says: does not name the text it skips
import logging

logging.basicConfig(level=logging.INFO, format="%(levelname)s: %(message)s")


# read_scores(lines) turns texts into whole numbers and skips those that are not one. It prints nothing:
# it logs a warning that names each text it skips, then an info note of how many scores it read.
def read_scores(lines):
    scores = []
    for line in lines:
        try:
            scores.append(int(line))
        except ValueError:
            logging.warning("skipped a line")
    logging.info("read %s scores", len(scores))
    return scores


print(read_scores(["12", "lots", "7", "3.5"]))
