class OutOfStockError(Exception):
    pass


# sell(stock, item, amount) takes amount of item out of the dictionary stock and returns how many are
# left. When the stock has fewer than amount of the item, it raises OutOfStockError with a message that
# names the item, and leaves the stock as it was.
def sell(stock, item, amount):
    ...  # your code here


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
