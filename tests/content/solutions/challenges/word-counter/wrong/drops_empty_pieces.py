# wrong: drops the empty pieces of split(" "), but line breaks do not split
# fails: Counts words split by line breaks
# says: line breaks and tabs do too
def word_count(text):
    return len([word for word in text.split(" ") if word])
