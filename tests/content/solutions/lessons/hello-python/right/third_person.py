# right: a sentence about oneself, the name first
print("Kwame wants to learn Python because coding looks like fun.")
